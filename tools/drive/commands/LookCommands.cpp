/*
 * Answers questions about the running game by filling in the JSON answer of the call, or by
 * writing a picture and answering with its path. Rectangles go out in the scripts' way of
 * counting, from the top left. Most commands only read, but `sounds` empties the list it reports,
 * and `stats` runs the game on while it measures.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Component.h"
#include "engine/core/TypeName.h"
#include "engine/input/Pointers.h"
#include "engine/platform/Preferences.h"
#include "sdk/core/SavedData.h"
#include "tools/drive/Film.h"
#include "tools/drive/Selector.h"
#include "tools/drive/Stats.h"
#include "tools/drive/Targets.h"
#include "tools/drive/commands/Command.h"

namespace tools::inline drive {

namespace {

/// Without the noise of a float's last digits, or the sign of a zero.
double Rounded(double value) {
    // Three decimals: 1.23456 becomes 1.235. A value of -0.0001 rounds to -0, and adding 0.0 makes
    // that a plain 0.
    return std::round(value * 1000) / 1000 + 0.0;
}

Json ToJson(Vec3 point) {
    return {Rounded(point.x), Rounded(point.y), Rounded(point.z)};
}

// A missing text becomes null, so a script can tell it from an empty one.
Json ToJson(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json ToJson(const Percentiles& ms) {
    return {{"p50", Rounded(ms.p50)}, {"p95", Rounded(ms.p95)}, {"p99", Rounded(ms.p99)}, {"max", Rounded(ms.max)}};
}

Json Describe(const Object& object) {
    const Rect area = HitArea(object);
    // Stays all zeros when the object has no hit area, for example a world object without a
    // camera.
    Json rect = {0, 0, 0, 0};
    if (!area.IsEmpty()) {
        // The top edge is `max` before flipping: on a screen 1000 high, an area from y 200 to 300
        // is reported at y 700 with height 100.
        rect = {RoundToInt(area.min.x), RoundToInt(Flipped(area.max).y), RoundToInt(area.Width()),
                RoundToInt(area.Height())};
    }
    return {{"path", object.Path()},
            {"world", ToJson(object.Position())},
            {"rect", rect},
            {"onScreen", IsOnScreen(object)},
            {"text", ToJson(TextOf(object))}};
}

/// One indented line an object. What is switched off is in brackets, and nothing below it is listed.
void Outline(const Object& object, int depth, int maxDepth, Json& lines) {
    std::string line = std::string(depth * 2, ' ') + (object.IsActive() ? object.Name() : "(" + object.Name() + ")");
    for (const auto& component : object.Components()) {
        line += fmt::format(fmt::runtime(component->IsEnabled() ? " :{}" : " (:{})"), TypeName(component->Type().info));
    }
    lines.push_back(line);
    // Depth counts up from 0, so a `maxDepth` of -1 is never met and means no limit.
    if (!object.IsActive() || depth == maxDepth) return;
    for (const Object* child : object.Children()) Outline(*child, depth + 1, maxDepth, lines);
}

// Null when the line has no more words, which stands for the whole picture. A selector that
// matches nothing fails instead.
Handle<Object> OptionalSubject(const Call& call) {
    return call.arguments.IsEmpty() ? nullptr : &Selector(call.LastWord()).First();
}

void Save(const Call& call, const Image& image, const std::string& name) {
    const std::filesystem::path file = std::filesystem::absolute(call.game.Options().shotFolder / name);
    // The name may contain folders of its own, which are created here.
    std::filesystem::create_directories(file.parent_path());
    image.WritePng(file);
    call.answer["file"] = file.string();
}

void Find(const Call& call) {
    // Set to an array first, so that no match gives an empty list and not null. An ordered JSON
    // object keeps its entries in a vector, so adding another key to the answer would invalidate
    // this reference.
    Json& objects = call.answer["objects"] = Json::array();
    for (const Object* object : Selector(call.LastWord()).All()) objects.push_back(Describe(*object));
}

void Tree(const Call& call) {
    const bool whole = call.arguments.IsEmpty();
    const std::vector<Object*> tops = whole ? Object::Roots() : Selector(call.arguments.Word()).All();
    // Without a selector the outline stops at the children of the roots; with one it goes all the
    // way down unless a number follows.
    const int maxDepth = call.arguments.Integer(whole ? 1 : -1);
    call.arguments.End();
    Json& lines = call.answer["tree"] = Json::array();
    for (const Object* top : tops) Outline(*top, 0, maxDepth, lines);
}

void Hit(const Call& call) {
    // Asks at the middle of a selected object, not at the nearest free point, and so shows what
    // covers it. If nothing is hit, the path is null.
    const PointerHit hit = Pointers::Raycast(ResolveTarget(call.LastWord()));
    call.answer["path"] = hit ? Json(hit.object->Path()) : Json();
    call.answer["world"] = ToJson(hit.worldPosition);
}

void Texts(const Call& call) {
    call.arguments.End();
    call.answer["texts"] = TextsOnScreen();
}

void Scene(const Call& call) {
    call.arguments.End();
    call.answer["scene"] = SceneManager::Active().name;
}

void Get(const Call& call) {
    call.answer["value"] = ToJson(sdk::SavedData::Find(call.arguments.Text()));
}

void Pref(const Call& call) {
    call.answer["value"] = ToJson(Preferences::Find(call.arguments.Text()));
}

void Sounds(const Call& call) {
    call.arguments.End();
    // Takes the list and leaves it empty, so each call reports what has started since the one
    // before.
    call.answer["started"] = std::exchange(call.game.StartedSounds(), {});
    call.answer["looping"] = Audio::Looping();
    call.answer["volume"] = AudioListener::Volume();
}

void Errors(const Call& call) {
    call.arguments.End();
    // Copied, not taken: the errors stay for `expect error` and `expect no-errors`.
    call.answer["errors"] = call.game.Errors();
}

void Shot(const Call& call) {
    const std::string file = call.arguments.Word();
    // Read before the picture is taken, so a bad selector fails without writing a file.
    const Handle<Object> subject = OptionalSubject(call);
    const Image shot = call.game.Screenshot();
    Save(call, subject ? CropTo(shot, DrawnArea(*subject)) : shot, file);
}

void MakeFilm(const Call& call) {
    const std::string file = call.arguments.Word();
    const double seconds = call.arguments.Seconds();
    const int frames = call.arguments.Integer();
    // The subject must be read last, as it is the optional word that ends the line; the statements
    // above keep the order of the others.
    Save(call, Film(call.game, seconds, frames, OptionalSubject(call)), file);
}

void Stats(const Call& call) {
    const FrameStats stats = Measure(call.game, call.LastSeconds());
    // Merges the figures into the answer and keeps the keys it already has.
    call.answer.update({{"cpuMs", ToJson(stats.cpuMs)},
                        {"frameMs", ToJson(stats.frameMs)},
                        {"logicMs", ToJson(stats.logicMs)},
                        {"drawCalls", stats.drawCalls},
                        {"objects", stats.objects},
                        {"allObjects", stats.allObjects},
                        {"textureMb", Rounded(stats.textureMb)},
                        {"rssMb", Rounded(stats.rssMb)}});
}

}  // namespace

std::span<const Command> LookCommands() {
    // Static, because the returned span only points at the table.
    static constexpr Command COMMANDS[] = {
        {"find", Find}, {"tree", Tree},     {"hit", Hit},       {"texts", Texts}, {"scene", Scene},   {"get", Get},
        {"pref", Pref}, {"sounds", Sounds}, {"errors", Errors}, {"shot", Shot},   {"film", MakeFilm}, {"stats", Stats},
    };
    return COMMANDS;
}

}  // namespace tools::inline drive
