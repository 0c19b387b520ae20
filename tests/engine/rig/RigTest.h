#pragma once

#include "engine/render/PictureSheet.h"
#include "engine/render/RenderModule.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigModule.h"
#include "tests/support/AppTest.h"

namespace tests {

/// Makes rigs from text, over the sheet "doll": a body with an arm, and eyes that can close.
class RigTest : public AppTest {
protected:
    RigTest() {
        StartRenderModule();
        StartRigModule();
        WriteSheet("doll", {Part("body", {0, 100}), Part("arm", {50, 100}, "body"), Part("eyes", {0, 150}, "body"),
                            Part("eyes.closed", {0, 150}, "body", true)});
    }

    /// A square of 100 units about its pivot. `position` has y up, as in baked sheets.
    static SheetPicture Part(std::string name, Vec2 position, std::string parent = "", bool hidden = false) {
        return {.name = name,
                .pixelSize = {4, 4},
                .inkMin = {-50, -50},
                .inkMax = {50, 50},
                .size = {100, 100},
                .position = position,
                .parent = parent,
                .hidden = hidden};
    }

    void WriteSheet(const std::string& path, std::vector<SheetPicture> parts) const {
        WriteContent(path + ".sheet", PictureSheet{std::move(parts)}.Encode());
    }

    /// `text` is the rig file after its first line, which names the sheet.
    std::string WriteRig(std::string_view text) {
        const std::string path = fmt::format("rig{}", ++rigCount);
        WriteContent(path + ".rig.yaml", fmt::format("sheet: doll\n{}", text));
        return path;
    }

    Rig& MakeRig(std::string_view text) {
        return Make(fmt::format("{{name: Doll, components: [{{Rig: {{rig: {}, selfStepping: false}}}}]}}",
                                WriteRig(text)))
            .RequireComponent<Rig>();
    }

    static float Posed(Rig& rig, std::string_view bone, BoneProperty property) {
        return rig.GetSkeleton().Pose()[rig.Data().BoneProperties(rig.Data().FindBone(bone)) + property];
    }

    static Vec2 Place(Rig& rig, std::string_view bone) { return rig.BoneWorldPosition(rig.Data().FindBone(bone)); }

private:
    int rigCount = 0;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 2e-3f && std::abs(arg.y - y) < 2e-3f;
}

}  // namespace tests
