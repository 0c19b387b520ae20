/*
 * Turns the value written on one line of a clip into a motion for one component of one target's
 * channel. A map with 'wave' becomes an oscillator; anything else becomes keys, whose times are
 * either written out or spread over the clip. While keys are read, names and time warps gather in
 * one shared result, which is moved out at the end, so a reader serves a single line. The common
 * ease has to be read before the keys, since each key starts as a copy of it.
 */
#include "engine/rig/clips/KeyReader.h"

#include "engine/rig/clips/Syntax.h"

namespace engine::inline rig {
namespace {

using Key = KeyedMotion::Key;
using Join = KeyedMotion::Join;
using Values = ChannelSyntax::Values;

// Step and Smooth are ways to join keys and not members of Ease, so they are tested first and
// leave `key.ease` as it was. Any other name has to parse as an Ease.
void ReadJoin(const Value& where, std::string_view name, Key& key) {
    if (name == "Step") {
        key.join = Join::Step;
    } else if (name == "Smooth") {
        key.join = Join::Smooth;
    } else if (const auto ease = ParseEnum<Ease>(name)) {
        key.join = Join::Eased;
        key.ease = *ease;
    } else {
        where.Fail(fmt::format("unknown ease '{}'", name));
    }
}

class LineReader {
public:
    explicit LineReader(const KeyContext& context) : context(context), length(context.clipLength) {}

    ChannelKeys Read(const Value& line) {
        if (line.IsMap() && line.Find("wave")) {
            result.term.motion = std::make_shared<Motion>(ReadWave(line));
        } else {
            KeyedMotion keys = ReadAnyKeys(line);
            // Keys that are spread by 'keys' or placed by percentages repeat with the whole clip
            // as their period, keys in plain seconds with the time of their last key. The period
            // has to be taken here, before the keys are moved away.
            if (line.IsMap()) ReadRepetition(line, line.Find("keys") || HasPercentages(line) ? length : keys.EndTime());
            result.term.motion = std::make_shared<Motion>(std::move(keys));
        }
        return std::move(result);
    }

private:
    static bool HasPercentages(const Value& map) {
        return std::ranges::any_of(map.Entries(), [](const auto& member) { return member.key.ends_with('%'); });
    }

    // Repetition and waves divide by the length, and percentages and spread keys are scaled by it,
    // so a length of zero has to stop here.
    void NeedLength(const Value& where) const {
        if (length <= 0) where.Fail("this needs the clip to have a 'length'");
    }

    // In seconds. Each further target trails the one before by the same amount; target 0 does not
    // lag at all.
    float Lag(const Value& line) const { return ReadNumber(line, "lag", 0) * static_cast<float>(context.targetIndex); }

    KeyedMotion ReadAnyKeys(const Value& line) {
        const Value* list = &line;
        if (line.IsMap()) {
            if (const Value* ease = line.Find("ease")) ReadJoin(*ease, ease->AsText(), pattern);
            list = line.Find("keys");
            if (!list) return ReadTimedKeys(line);
            line.AllowOnly({"keys", "ease", "cycles", "phase", "lag"});
        }
        // On a channel of pairs, [3, 4] is one key while [[3, 4], [5, 6]] is two. The first item
        // decides which of them it is.
        const bool isOnePair = context.syntax.values == Values::Pair && list->IsList() && !list->Items().empty() &&
                               !list->Items()[0].IsList();
        const std::span<const Value> items = isOnePair ? std::span(list, 1) : OneOrMany(*list);
        if (items.empty()) list->Fail("there are no keys");
        // A single item sits at time zero whatever the length, so constants also work in a clip
        // without one.
        if (items.size() > 1) NeedLength(*list);

        // Names are not joined, so each of them gets an equal share of the time, the last one too.
        const size_t spans =
            context.syntax.values == Values::Name ? items.size() : std::max<size_t>(items.size() - 1, 1);
        std::vector<Key> keys;
        // `keys.size()` is still the index of the key being read. In a clip of 2 seconds three
        // numbers land at 0, 1 and 2, but three names at 0, 0.67 and 1.33.
        for (const Value& item : items)
            keys.push_back(ReadKey(item, length * static_cast<float>(keys.size()) / static_cast<float>(spans)));
        return KeyedMotion(std::move(keys));
    }

    // Reads keys in the order they are written. Times have to rise strictly, as KeyedMotion
    // divides by the time between neighbours. Seconds and percentages may be mixed, because both
    // are compared in seconds: in a clip of 2 seconds '50%' may follow '0.5', but not '1'.
    KeyedMotion ReadTimedKeys(const Value& map) {
        std::vector<Key> keys;
        for (const auto& [name, value] : map.Entries()) {
            // These are settings of the line and not times. The ease has been read by now, and
            // ReadRepetition looks up the others.
            if (name == "ease" || name == "cycles" || name == "phase" || name == "lag") continue;
            if (name.ends_with('%')) NeedLength(value);
            const std::optional<float> time = ParseTime(name, length);
            if (!time)
                value.Fail(fmt::format("'{}' is not a time, nor one of ease, cycles, phase, lag and wave", name));
            if (!keys.empty() && *time <= keys.back().time)
                value.Fail(fmt::format("the key at {} is out of order", name));
            keys.push_back(ReadKey(value, *time));
        }
        if (keys.empty()) map.Fail("there are no keys");
        return KeyedMotion(std::move(keys));
    }

    Key ReadKey(const Value& value, float time) {
        Key key = pattern;
        key.time = time;
        if (context.syntax.values == Values::Name) {
            // The value is an index into the names, and a blend of two indices would point at an
            // unrelated name, so the join is Step whatever the line's ease says. A repeated name
            // gets a new entry each time.
            key.join = Join::Step;
            key.value = static_cast<float>(result.names.size());
            result.names.push_back(value.AsText());
            return key;
        }
        if (context.syntax.values == Values::Pair) {
            const std::span<const Value> items = OneOrMany(value);
            if (items.size() != 2 && items.size() != 3) value.Fail("expected [x, y] or [x, y, ease]");
            // A pair is read once for each component, and each reading keeps just its own number.
            key.value = items[context.component].AsFloat();
            if (items.size() == 3) ReadJoin(value, items[2].AsText(), key);
            return key;
        }
        const std::vector<std::string> words = SplitTrimmed(value.AsText(), ' ');
        if (words.empty() || words.size() > 2) value.Fail("expected a value, perhaps followed by an ease");
        if (words.size() == 2) ReadJoin(value, words[1], key);
        if (context.syntax.values == Values::Color) {
            const std::optional<Color> color = Color::Parse(words[0]);
            if (!color || color->a < 1) value.Fail("expected a colour such as \"#ff86c0\"; 'alpha' is its own channel");
            key.value = std::array{color->r, color->g, color->b}[context.component];
        } else {
            const std::optional<float> number = ParseNumber(words[0]);
            if (!number) value.Fail(fmt::format("expected a number, not '{}'", words[0]));
            key.value = *number;
        }
        return key;
    }

    // Adds a warp from clip time to key time, unless the line asks for none. Phase is written in
    // periods and lag in clip seconds, so lag is multiplied by the speed. With a period of 1, a
    // clip of 2 seconds and 4 cycles, the speed is 2; a lag of 0.1 then shifts target 3 by -0.6.
    void ReadRepetition(const Value& line, float period) {
        const Value* cycles = line.Find("cycles");
        if (!cycles && !line.Find("phase") && !line.Find("lag")) return;
        NeedLength(line);
        if (!cycles) period = length;
        const float speed = cycles ? ReadPositive(*cycles) * period / length : 1;
        const float offset = ReadNumber(line, "phase", 0) * period - Lag(line) * speed;
        result.term.warps.push_back({.speed = speed, .offset = offset, .period = period});
    }

    WaveMotion ReadWave(const Value& line) {
        line.AllowOnly({"wave", "around", "cycles", "phase", "lag", "shape", "fade"});
        if (context.syntax.values == Values::Color || context.syntax.values == Values::Name)
            line.Fail(fmt::format("'{}' cannot be a wave", context.syntax.name));
        NeedLength(line);

        const Channel channel = context.syntax.channels[context.component];
        WaveMotion wave;
        // ReadKey checks the amount and the centre like any key of this channel, so pairs work
        // here too; just the value is kept.
        wave.amount = ReadKey(*line.Find("wave"), 0).value;
        const Value* around = line.Find("around");
        wave.around = around ? ReadKey(*around, 0).value : NeutralOf(channel);
        // Without 'around' the wave swings about the channel's neutral value and is marked as
        // relative.
        result.relative = !around;
        if (const Value* cycles = line.Find("cycles")) wave.cycles = ReadPositive(*cycles);
        wave.frequency = wave.cycles / length;
        // Phase counts cycles, so the lag in seconds is multiplied by the frequency. With 3 cycles
        // in 2 seconds the frequency is 1.5, and a lag of 0.1 moves target 2 by -0.3 cycles.
        wave.phase = ReadNumber(line, "phase", 0) - Lag(line) * wave.frequency;
        // Both scale axes share a seed, so noise written for the two of them moves them together.
        // Targets are 32 seeds apart.
        wave.seed = context.targetIndex * 32 + static_cast<int>(channel == Channel::ScaleY ? Channel::ScaleX : channel);
        if (const Value* shape = line.Find("shape")) {
            constexpr std::array<std::string_view, 5> SHAPES{"sine", "bounce", "pulse", "saw", "noise"};
            const auto found = std::ranges::find(SHAPES, shape->AsText());
            if (found == SHAPES.end()) shape->Fail("the shapes are sine, bounce, pulse, saw and noise");
            // The position in SHAPES is cast to the enum, so both have to keep the same order.
            wave.shape = static_cast<WaveMotion::Shape>(found - SHAPES.begin());
        }
        // The fade uses the syntax of 'x' whatever channel the wave drives, and the same clip
        // length, so a list of factors spreads over the clip.
        if (const Value* fade = line.Find("fade"))
            wave.fade = LineReader({.syntax = *ChannelSyntax::Find("x"), .clipLength = length}).ReadAnyKeys(*fade);
        return wave;
    }

    KeyContext context;
    float length;
    Key pattern;  ///< How keys without an ease of their own are joined.
    ChannelKeys result;
};

}  // namespace

ChannelKeys ReadKeys(const Value& line, const KeyContext& context) {
    return LineReader(context).Read(line);
}

// Negative times give nothing, but percentages above 100 pass. '50%' of 4 seconds is 2. With a
// length of zero every percentage would become 0, which is why ReadTimedKeys calls NeedLength
// first.
std::optional<float> ParseTime(std::string_view text, float clipLength) {
    const bool percentage = text.ends_with('%');
    const std::optional<float> number = ParseNumber(percentage ? text.substr(0, text.size() - 1) : text);
    if (!number || *number < 0) return std::nullopt;
    return percentage ? *number / 100 * clipLength : *number;
}

// Needs no clip length, so it can run before one is known. Keys such as 'ease' or '50%' are not
// whole numbers to ParseNumber and count as zero.
float LastKeyTime(const Value& line) {
    float last = 0;
    if (line.IsMap())
        for (const auto& member : line.Entries()) last = std::max(last, ParseNumber(member.key).value_or(0));
    return last;
}

}  // namespace engine::inline rig
