#pragma once

#include <array>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/StartUp.h"
#include "engine/content/Template.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/physics/plane/Collider2D.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PendingWork.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/rig/Rig.h"
#include "game/creatures/AnimalData.h"
#include "game/frame/Scenes.h"
#include "game/frame/rooms/World.h"
#include "game/room/display/ItemsDisplay.h"
#include "sdk/core/SavedData.h"
#include "tests/support/AppTest.h"

namespace tests {

using namespace sdk;
using namespace game;

/// The screen shapes that a test of layout holds at: 4:3, 16:9 and 21:9.
inline const std::array<Vec2, 3> SCREEN_SHAPES{Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)};
/// The shapes that layouts are held at: those, and 16:10 between the narrowest and the widest of them.
inline const std::array<Vec2, 4> LAYOUT_SHAPES{Vec2(1024, 768), Vec2(1280, 800), Vec2(1280, 720), Vec2(1680, 720)};

/// The whole game with its baked content, a data folder of its own and a virtual clock. It begins with every module
/// started and no scene: `Make` what the test needs, or `Enter` a real scene.
class GameTest : public AppTest {
protected:
    using SaveKeys = std::map<std::string, std::string>;

    GameTest() { BeginGame(DateTime(2026, 3, 5, 14, 0, 0, DateKind::Local)); }

    /// Quits, and starts again on the same data folder after this long away. Other settings are as shipped.
    void Restart(double secondsAway = 0, const std::map<std::string, std::string>& settings = {}) {
        const DateTime now = WallClock::Now();
        RestartApp();
        for (const auto& [key, value] : settings) Settings::Set(key, value);
        BeginGame(now.AddSeconds(secondsAway));
    }

    /// The first kind's newborn, hungry, and whatever `more` adds.
    static SaveKeys HungryNewborn(SaveKeys more = {}) {
        more.merge(SaveKeys{{"SmallBlue", "1"}, {"AnimalId", "1"}, {"babyType0", "Newborn"}, {"babyStatus0", "2"}});
        return more;
    }

    /// The stage that `Owned` saves a kind at: an egg, or grown up.
    enum class Stage { Egg = 0, Grown = 3 };

    /// `kinds` owned at `stage`, numbered in order, the next number saved after them, and whatever `more` adds.
    static SaveKeys Owned(std::span<const UnicornTypes> kinds, Stage stage, SaveKeys more = {}) {
        SaveKeys keys{{"AnimalId", std::to_string(kinds.size())}};
        for (size_t id = 0; id < kinds.size(); ++id) {
            keys[KindKey(kinds[id])] = std::to_string(static_cast<int>(stage));
            keys[KindKey(kinds[id], "Number")] = std::to_string(id);
        }
        more.merge(keys);
        return more;
    }
    static SaveKeys Owned(std::initializer_list<UnicornTypes> kinds, Stage stage, SaveKeys more = {}) {
        return Owned(std::span(kinds.begin(), kinds.size()), stage, std::move(more));
    }
    /// The first `count` kinds.
    static std::vector<UnicornTypes> FirstKinds(int count) {
        std::vector<UnicornTypes> kinds = AllKinds();
        kinds.resize(count);
        return kinds;
    }

    /// The first kind grown up, and whatever `more` adds.
    static SaveKeys FirstAdult(SaveKeys more = {}) {
        more.merge(SaveKeys{{"SmallBlue", "3"}, {"AnimalId", "1"}});
        return more;
    }

    /// The first `count` toys unlocked, and whatever `more` adds.
    static SaveKeys FirstToys(int count, SaveKeys more = {}) {
        for (int level = 0; level < count; ++level) more[ItemsDisplayBase::UnlockKey(level)] = "1";
        return more;
    }
    /// Every toy unlocked, and whatever `more` adds.
    static SaveKeys EveryToy(SaveKeys more = {}) { return FirstToys(World::TOY_COUNT, std::move(more)); }

    /// The fairy not met yet, as on the first day: her greeting takes the camera. With whatever `more` adds.
    static SaveKeys FairyToGreet(SaveKeys more = {}) {
        more.merge(SaveKeys{{"fairy_girl_spawned", "0"}, {"FairyGirlSave", ""}});
        return more;
    }

    /// Progress is read once in a run, so save it before anything looks.
    static void Save(const SaveKeys& keys) {
        for (const auto& [key, value] : keys) SavedData::SetString(key, value);
    }

    /// Loads a scene, the first time by way of the first scene and its services, and runs one frame of it.
    /// Unless the keys say otherwise the fairy sits at home: her greeting would take the camera.
    static void Enter(Scenes scene, const SaveKeys& keys = {}) {
        if (SavedData::GetInt("fairy_girl_spawned") == 0)
            Save({{"fairy_girl_spawned", "1"}, {"FairyGirlSave", R"({"state":10})"}});
        Save(keys);
        if (SceneManager::Active().index < 0) {
            LoadScene(Scenes::OrvantaIntro);
            RunFrames();
        }
        LoadScene(scene);
        RunFrames();
    }

    /// Gives the screen its shape first, as the game does before a room opens, so that no late news of a new shape
    /// lays the room out again; then enters `scene` and lets it run for `seconds`.
    static void EnterAtShape(Vec2 size, Scenes scene, const SaveKeys& keys, float seconds) {
        Screen::SetSize(size.x, size.y);
        RunFrames();
        Enter(scene, keys);
        RunSeconds(seconds);
    }

    /// The first active `T`; throws if there is none.
    template <class T>
    static T& The() {
        return *Handle<T>(Object::FindComponent<T>());
    }

    /// These move the wall clock too, and give file work the time to finish.
    static void RunFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            PendingWork::Settle();
            WallClock::Advance(FRAME);
            AppTest::RunFrames();
        }
    }

    static void RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / FRAME)); }

    /// What is drawn in view of the object and its descendants, in screen pixels from the bottom left.
    static Rect DrawnOnScreen(const Object& object) {
        Rect drawn = Rect::Nothing();
        for (const Drawable* part : object.GetComponentsInChildren<Drawable>())
            if (part->IsVisible()) drawn = drawn.Union(part->ScreenBounds());
        return drawn;
    }

    /// Whether two pixels of the screen tell apart what is drawn there, beyond the noise of blending.
    static bool Differs(const Pixel& a, const Pixel& b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24;
    }

    /// The screen drawn as the view is, with `hidden` out of sight for it; they are shown again after.
    static Image ScreenWithout(std::initializer_list<Object*> hidden) { return ScreenWithout(std::span(hidden)); }
    static Image ScreenWithout(std::span<Object* const> hidden) {
        for (Object* each : hidden) each->SetActive(false);
        Image screen = Renderer::Screenshot();
        for (Object* each : hidden) each->SetActive(true);
        return screen;
    }

    /// The same with the named slots of `skeleton` out of sight as well, drawn clear; they take their colours back
    /// after. Tells what a part of a puppet draws from the rest of it.
    static Image ScreenWithoutSlots(Skeleton& skeleton, std::initializer_list<std::string_view> slots,
                                    std::initializer_list<Object*> hidden = {}) {
        return ScreenWithoutSlots(skeleton, slots, std::span(hidden));
    }
    static Image ScreenWithoutSlots(Skeleton& skeleton, std::initializer_list<std::string_view> slots,
                                    std::span<Object* const> hidden) {
        std::vector<std::pair<int, Color>> kept;
        for (const std::string_view name : slots) {
            const int slot = skeleton.Data().FindSlot(name);
            EXPECT_GE(slot, 0) << "no slot " << name;
            if (slot < 0) continue;
            const Color color = skeleton.SlotColor(slot);
            kept.emplace_back(slot, color);
            skeleton.SetSlotColor(slot, {color.r, color.g, color.b, 0});
        }
        Image screen = ScreenWithout(hidden);
        // Last hidden, first shown: a slot named twice takes back the colour it had before the first.
        for (const auto& [slot, color] : kept | std::views::reverse) skeleton.SetSlotColor(slot, color);
        return screen;
    }

    /// Of the pixels in which `a` and `b` differ, how many there are, and how many of those also differ between `c`
    /// and `d`: of what one thing draws, how much another covers, each told from screens drawn with and without it.
    static std::pair<int, int> PixelsThatDiffer(const Image& a, const Image& b, const Image& c, const Image& d) {
        int found = 0, also = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                if (!Differs(a.At(x, y), b.At(x, y))) continue;
                ++found;
                also += Differs(c.At(x, y), d.At(x, y));
            }
        }
        return {found, also};
    }

    /// How many pixels of the screen, or of `area` in it in screen pixels from the bottom left, `thing` changes, drawn
    /// as the view is. Needs a window.
    static int PixelsShownOf(Object& thing, std::optional<Rect> area = {}) {
        const Image with = Renderer::Screenshot();
        const Image without = ScreenWithout({&thing});
        int shown = 0;
        for (int y = 0; y < with.Height(); ++y)
            for (int x = 0; x < with.Width(); ++x)
                shown += (!area || area->Contains(Vec2(x + 0.5f, with.Height() - y - 0.5f))) &&
                         Differs(with.At(x, y), without.At(x, y));
        return shown;
    }

    /// Where `things` show on the screen, drawn as the view is: the bounds of the pixels they change, in screen pixels
    /// from the bottom left. Unlike what they draw, this leaves out the clear margins of their pictures.
    static Rect ShownOnScreen(std::initializer_list<Object*> things) {
        const Image with = Renderer::Screenshot();
        const Image without = ScreenWithout(std::span(things));
        Rect shown = Rect::Nothing();
        for (int y = 0; y < with.Height(); ++y)
            for (int x = 0; x < with.Width(); ++x)
                if (Differs(with.At(x, y), without.At(x, y))) shown.Include(Vec2(x + 0.5f, with.Height() - y - 0.5f));
        return shown;
    }

    /// How many pixels of the screen `a` and `b` would each paint, were the other not there: where they stand before
    /// one another.
    static int PixelsDrawnByBoth(Object& a, Object& b) {
        const Image withoutA = ScreenWithout({&a});
        const Image withoutB = ScreenWithout({&b});
        const Image neither = ScreenWithout({&a, &b});
        int both = 0;
        for (int y = 0; y < neither.Height(); ++y)
            for (int x = 0; x < neither.Width(); ++x)
                both += Differs(withoutB.At(x, y), neither.At(x, y)) && Differs(withoutA.At(x, y), neither.At(x, y));
        return both;
    }

    /// The same in world units, of what is in view.
    static Rect DrawnInTheWorld(const Object& object) {
        Rect drawn = Rect::Nothing();
        for (const Drawable* part : object.GetComponentsInChildren<Drawable>())
            if (part->IsVisible()) drawn = drawn.Union(part->WorldBounds());
        return drawn;
    }

    /// A pixel of the screen well inside what shows of `thing`, drawn as the view is, within both its own hit area and
    /// `area`, and outside `clearOf`: the one nearest `aim`, in screen pixels from the bottom left. None if it shows
    /// nowhere there.
    static std::optional<Vec2> SeenWithin(Object& thing, const Collider2D& area, Vec2 aim,
                                          const Rect& clearOf = Rect::Nothing()) {
        const Image with = Renderer::Screenshot();
        const Image without = ScreenWithout({&thing});
        const Collider2D& own = thing.RequireComponent<Collider2D>();
        const auto shown = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < with.Width() && y < with.Height() &&
                   Differs(with.At(x, y), without.At(x, y));
        };
        std::optional<Vec2> nearest;
        for (int y = 0; y < with.Height(); y += 2) {
            for (int x = 0; x < with.Width(); x += 2) {
                const Vec2 point(x + 0.5f, with.Height() - y - 0.5f);
                const Vec2 world(Camera::Main()->ScreenToWorld(point));
                if (clearOf.Contains(point) || !area.OverlapPoint(world) || !own.OverlapPoint(world)) continue;
                // Clear of its edge, where blending could decide.
                bool inside = true;
                for (int dy = -4; dy <= 4 && inside; dy += 4)
                    for (int dx = -4; dx <= 4 && inside; dx += 4) inside = shown(x + dx, y + dy);
                if (inside && (!nearest || glm::distance(point, aim) < glm::distance(*nearest, aim))) nearest = point;
            }
        }
        return nearest;
    }

    /// Where a puppet shows its face on the screen: its eyes and mouth as they are shown now. Nothing for a puppet
    /// that has none.
    static Rect FaceOnScreen(Rig& rig) {
        const Skeleton& skeleton = rig.GetSkeleton();
        const RigData& data = skeleton.Data();
        const Affine sheetToWorld = Affine(rig.Owner().WorldMatrix()) * skeleton.SheetToObject();
        Rect face = Rect::Nothing();
        for (const std::string_view name : {"eyes", "mouth"}) {
            const int slot = data.FindSlot(name);
            if (slot == RigData::NONE) continue;
            const Attachment* shown = skeleton.ShownAttachment(slot);
            if (!shown || shown->pictureName.empty()) continue;
            const Affine bone = skeleton.BoneTransforms()[data.slots[slot].bone];
            face = face.Union(sheetToWorld * bone * shown->placement * shown->LoadPicture().InkBounds());
        }
        return face.IsEmpty() ? face : Camera::Main()->WorldToScreenTransform() * face;
    }

    /// The names of those of `things` that draw some of themselves under the HUD's art, or under that of the part of it
    /// named `part`, in the view as it is: what each draws is told from the screen drawn with and without the HUD or
    /// that part, then without all of them. Needs a window.
    static std::set<std::string> UnderTheHud(std::span<Object* const> things, std::string_view part = "Hud") {
        Object& hud = *Object::Find(part);
        const Image seen = Renderer::Screenshot();
        hud.SetActive(false);
        const Image bare = Renderer::Screenshot();
        for (Object* thing : things) thing->SetActive(false);
        const Image empty = Renderer::Screenshot();
        for (Object* thing : things) thing->SetActive(true);
        hud.SetActive(true);
        std::set<std::string> covered;
        for (int y = 0; y < seen.Height(); ++y) {
            for (int x = 0; x < seen.Width(); ++x) {
                if (!Differs(seen.At(x, y), bare.At(x, y)) || !Differs(bare.At(x, y), empty.At(x, y))) continue;
                const Vec2 point(x + 0.5f, seen.Height() - y - 0.5f);
                for (const Object* thing : things)
                    if (DrawnOnScreen(*thing).Contains(point)) covered.insert(thing->Name());
            }
        }
        return covered;
    }

private:
    void BeginGame(DateTime now) const {
        Screen::SetSize(1280, 720);
        WallClock::Set(now);
        app::RunStartUpHooks();
        DataFolder::Open(temporaryFolder / "data");
        SavedData::Init();
    }
};

}  // namespace tests
