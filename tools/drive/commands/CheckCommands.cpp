/*
 * Checks the state of the game, at once or while it runs on. Each reader takes its arguments from
 * the line and returns a condition that holds them by value, so the condition can be asked again
 * and again after the line is used up. `Expect` asks it once, `Until` asks it as the game runs
 * until it holds or time is up, and `Follow` taps a moving lead in between. A condition answers
 * with nothing when it holds, and otherwise with the text for the failure message.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Strings.h"
#include "sdk/core/SavedData.h"
#include "tools/drive/Selector.h"
#include "tools/drive/Targets.h"
#include "tools/drive/commands/Command.h"

namespace tools::inline drive {

namespace {

constexpr double DEFAULT_LIMIT = 30;

/// Gives nothing while it holds, and otherwise what is the case instead.
using Condition = std::function<std::optional<std::string>()>;
/// Reads a condition's arguments. With `toEnd`, its last one takes the rest of the line.
using ConditionReader = Condition (*)(const Call&, bool toEnd);

// The arguments are evaluated by the caller even when `holds` is true, so they must be valid in
// both cases; this is why `Gone` checks for an empty list again before it takes the front.
template <class... Args>
std::optional<std::string> Unless(bool holds, fmt::format_string<Args...> format, Args&&... args) {
    return holds ? std::nullopt : std::optional(fmt::format(format, std::forward<Args>(args)...));
}

// `Until` passes false because a time limit may follow the last argument, which is therefore a
// single word. `Expect` has nothing after it, so its last argument may contain spaces.
std::string Last(const Call& call, bool toEnd) {
    return toEnd ? call.arguments.Text() : call.arguments.Word();
}

Condition Scene(const Call& call, bool toEnd) {
    return [name = Last(call, toEnd)] {
        const std::string active = SceneManager::Active().name;
        return Unless(active == name, "the scene is '{}'", active);
    };
}

Condition Found(const Call& call, bool) {
    // The selector is parsed once, but it searches anew each time the condition is asked, so
    // objects that appear later are found.
    return [selector = Selector(call.arguments.Word())] {
        return Unless(!selector.All().empty(), "nothing matches {}", selector.Text());
    };
}

Condition Gone(const Call& call, bool) {
    return [selector = Selector(call.arguments.Word())] {
        const std::vector<Object*> found = selector.All();
        return Unless(found.empty(), "{} is there", found.empty() ? "" : found.front()->Path());
    };
}

Condition Visible(const Call& call, bool) {
    return [selector = Selector(call.arguments.Word())] {
        const std::vector<Object*> found = selector.All();
        // Only the first match counts: if it is out of view, the condition fails even when a
        // second one is visible.
        return Unless(!found.empty() && IsOnScreen(*found.front()), "{} is not on screen", selector.Text());
    };
}

Condition Count(const Call& call, bool) {
    // Read in a statement of its own: the order in which a lambda's captures are initialised is
    // unspecified, and the selector must be taken from the line before the number. `Saved` and
    // `Label` do the same.
    const Selector selector(call.arguments.Word());
    return [selector, wanted = call.arguments.Integer()] {
        const int count = static_cast<int>(selector.All().size());
        return Unless(count == wanted, "{} matches {} objects", selector.Text(), count);
    };
}

Condition Saved(const Call& call, bool toEnd) {
    const std::string key = call.arguments.Word();
    return [key, wanted = Last(call, toEnd)] {
        const std::optional<std::string> value = sdk::SavedData::Find(key);
        // A key that is not saved never matches, not even `*`. Otherwise either form of the value
        // will do.
        const bool matches =
            value && (MatchesWildcard(*value, wanted) || MatchesWildcard(sdk::SavedData::GetJSON(key), wanted));
        return Unless(matches, "{} is {}", key, value ? "'" + *value + "'" : "not saved");
    };
}

Condition Text(const Call& call, bool toEnd) {
    return [wanted = Last(call, toEnd)] {
        const std::vector<std::string> texts = TextsOnScreen();
        // One text that contains the wanted one is enough, and `*` has no special meaning here,
        // unlike in `Label`.
        const bool shown =
            std::ranges::any_of(texts, [&](const auto& text) { return Strings::Contains(text, wanted); });
        return Unless(shown, "the texts on screen are: {}", Strings::Join(texts, " | "));
    };
}

Condition Label(const Call& call, bool toEnd) {
    const Selector selector(call.arguments.Word());
    return [selector, wanted = Last(call, toEnd)] {
        const std::vector<Object*> found = selector.All();
        // No matching object and an object without text end up the same: both fail and are
        // reported as "no text".
        const std::optional<std::string> text = found.empty() ? std::nullopt : TextOf(*found.front());
        return Unless(text && MatchesWildcard(*text, wanted), "{} shows {}", selector.Text(),
                      text ? "'" + *text + "'" : "no text");
    };
}

Condition Sound(const Call& call, bool) {
    return [wanted = call.arguments.Word(), &game = call.game] {
        // Joins what is looping now with the game's list of started sounds. The `sounds` command
        // empties that list, so sounds it has reported are no longer found here unless they loop.
        std::vector<std::string> heard = Audio::Looping();
        heard.insert(heard.end(), game.StartedSounds().begin(), game.StartedSounds().end());
        const bool found = std::ranges::any_of(heard, [&](const std::string& path) {
            // The second pattern lets a script leave out the folders: "click" also matches
            // "ui/click".
            return MatchesWildcard(path, wanted) || MatchesWildcard(path, "*/" + wanted);
        });
        return Unless(found, "the sounds were: {}", Strings::Join(heard, ", "));
    };
}

Condition Volume(const Call& call, bool) {
    return [wanted = call.arguments.Number()] {
        const float volume = AudioListener::Volume();
        return Unless(volume == wanted, "the volume is {}", volume);
    };
}

Condition Request(const Call& call, bool toEnd) {
    // Fails while the line is read, rather than after waiting for the whole limit. The reference
    // captured below relies on it.
    if (!call.driver.services) Fail("this run has no local services");
    return [wanted = Last(call, toEnd), &services = *call.driver.services] {
        std::vector<std::string> targets;
        bool found = false;
        for (const ReceivedRequest& request : services.Requests()) {
            // The loop goes on after a match, so that `targets` is complete; the message for a
            // failure lists them all.
            found = found || Strings::Contains(request.target, wanted) || Strings::Contains(request.body, wanted);
            targets.push_back(request.target);
        }
        return Unless(found, "the requests were: {}", Strings::Join(targets, ", "));
    };
}

template <ConditionReader READ>
void Expect(const Call& call) {
    const Condition condition = READ(call, true);
    // Comes before the check, so that surplus words on the line are an error whatever the
    // condition says.
    call.arguments.End();
    if (const auto instead = condition()) Fail("{}", *instead);
}

template <ConditionReader READ>
void Until(const Call& call) {
    const Condition condition = READ(call, false);
    const double limit = call.LastSeconds(DEFAULT_LIMIT);
    // The condition gives nothing when it holds, hence the negation. On failure it is asked once
    // more for the message, and may hold by then; the text is empty in that case.
    if (!call.game.RunUntil([&] { return !condition(); }, limit))
        Fail("after {} s, {}", limit, condition().value_or(""));
}

/// The conditions that `follow` may end on.
Condition ReadGoal(const Call& call) {
    // All are read with `toEnd` false, since the limit of `follow` may come after them.
    if (call.arguments.Take("found")) return Found(call, false);
    if (call.arguments.Take("gone")) return Gone(call, false);
    if (call.arguments.Take("visible")) return Visible(call, false);
    if (call.arguments.Take("label")) return Label(call, false);
    if (call.arguments.Take("saved")) return Saved(call, false);
    Fail("expected found, gone, visible, label or saved");
}

// Taps the lead wherever it is in view until the goal holds. The lead is looked up anew each
// round, as it may move, vanish or be replaced by another object.
void Follow(const Call& call) {
    const Selector lead(call.arguments.Word());
    if (!call.arguments.Take("until")) Fail("expected 'until' and a condition");
    const Condition goal = ReadGoal(call);
    const double limit = call.LastSeconds(DEFAULT_LIMIT);

    int frames = 0;
    // Counts the game's own frames and not the rounds of the loop, so that frames which pass
    // during a tap use up the limit too.
    const Subscription counting = call.game.OnFrame.Subscribe([&] { ++frames; });
    // The goal is asked before the limit is checked, so reaching it on the last frame still
    // succeeds.
    while (const auto instead = goal()) {
        if (frames >= GameRun::FramesIn(limit) || !call.game.IsRunning()) Fail("after {} s, {}", limit, *instead);
        const std::vector<Object*> found = lead.All();
        if (!found.empty() && IsOnScreen(*found.front())) {
            call.driver.hand.Tap(HitArea(*found.front()).Center());
        } else {
            // With no lead to tap, a frame must still run; otherwise nothing would change and the
            // limit would never be reached.
            call.game.RunFrames(1);
        }
    }
}

// Errors that a script provokes must first be taken by `expect error`, or they fail this check.
void ExpectNoErrors(const Call& call) {
    call.arguments.End();
    if (!call.game.Errors().empty()) Fail("logged: {}", Strings::Join(call.game.Errors(), " | "));
}

void ExpectError(const Call& call) {
    const std::string text = call.arguments.Text();
    // Matching errors are also dropped from the log, so a later `expect no-errors` does not trip
    // over them.
    if (call.game.ForgetErrors(text) == 0) Fail("no logged error contains '{}'", text);
}

}  // namespace

std::span<const Command> CheckCommands() {
    // clang-format off
    static constexpr Command COMMANDS[] = {
        {"until scene", Until<Scene>},     {"expect scene", Expect<Scene>},
        {"until found", Until<Found>},     {"expect found", Expect<Found>},
        {"until gone", Until<Gone>},       {"expect gone", Expect<Gone>},
        {"until visible", Until<Visible>}, {"expect visible", Expect<Visible>},
        {"until count", Until<Count>},     {"expect count", Expect<Count>},
        {"until saved", Until<Saved>},     {"expect saved", Expect<Saved>},
        {"until text", Until<Text>},       {"expect text", Expect<Text>},
        {"until label", Until<Label>},     {"expect label", Expect<Label>},
        {"until sound", Until<Sound>},     {"expect sound", Expect<Sound>},
        {"until volume", Until<Volume>},   {"expect volume", Expect<Volume>},
        {"until request", Until<Request>}, {"expect request", Expect<Request>},
        {"expect error", ExpectError},     {"expect no-errors", ExpectNoErrors},
        {"follow", Follow},
    };
    // clang-format on
    return COMMANDS;
}

}  // namespace tools::inline drive
