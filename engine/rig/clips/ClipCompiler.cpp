/*
 * Turns clip definitions into clips whose channels are numbered properties. AddLibraries and
 * AddClips only collect definitions, and must come before Compile, which drafts and binds the last
 * one of each name. Drafting is recursive and cached: the clips that a clip uses are drafted
 * first, and their lines are copied in with a time warp, a weight and swapped names. Targets stay
 * names until Bind, which asks for their numbers and gathers the lines that key one property into
 * one channel.
 */
#include "engine/rig/clips/ClipCompiler.h"

#include "engine/content/Content.h"
#include "engine/rig/clips/Syntax.h"

namespace engine::inline rig {
namespace {

/// Times that were added up from decimal fractions are the same if they differ by less than this.
constexpr float TIME_SLACK = 1e-4f;

/// Exchanges each pair's two words, wherever they stand in `name`.
std::string Swapped(const std::string& name, const Value* pairs) {
    if (!pairs) return name;
    std::string result;
    for (size_t i = 0; i < name.size();) {
        const auto replace = [&](std::string_view word, std::string_view other) {
            // An empty word would fit everywhere without moving i on, and the loop would not end.
            if (word.empty() || !std::string_view(name).substr(i).starts_with(word)) return false;
            result += other;
            i += word.size();
            return true;
        };
        const auto swap = [&](const auto& pair) {
            return replace(pair.key, pair.value.AsText()) || replace(pair.value.AsText(), pair.key);
        };
        // The scan goes on behind the replacement, so a word that was just put in is not exchanged
        // back: with left and right as a pair, arm_left becomes arm_right.
        if (std::ranges::none_of(pairs->Entries(), swap)) result += name[i++];
    }
    return result;
}

bool MatchesAny(const Value& patterns, const std::string& text) {
    return std::ranges::any_of(OneOrMany(patterns), [&](const Value& p) { return MatchesPattern(p.AsText(), text); });
}

std::vector<ClipEvent> ReadEvents(const Value& map, float length) {
    std::vector<ClipEvent> events;
    for (const auto& [key, names] : map.Entries()) {
        const std::optional<float> time = ParseTime(key, length);
        if (!time || *time > length + TIME_SLACK) names.Fail(fmt::format("'{}' is not a time within the clip", key));
        // A time within the slack past the end is pulled back to it, since ClipSpan skips events
        // later than the length.
        for (const Value& name : OneOrMany(names)) events.push_back({std::min(*time, length), name.AsText()});
    }
    return events;
}

}  // namespace

/// Another clip, played as a part of the one being read.
struct ClipCompiler::Layer {
    const Draft* draft = nullptr;
    TimeWarp warp;
    float duration = 0;  ///< Of all its rounds.
    float amount = 1;
    bool mirror = false;
    const Value* swap = nullptr;
    const Value* only = nullptr;
    const Value* except = nullptr;

    /// `startInSequence` is given for an item of a sequence.
    Layer(const Draft& used, const Value& item, std::optional<float> startInSequence) : draft(&used) {
        float times = 1;
        // A layer in a sequence, or with a start or a count, ends after its rounds; any other
        // keeps the infinite end and repeats for as long as the clip lasts.
        bool timed = startInSequence.has_value();
        warp = {.start = startInSequence.value_or(0), .period = used.length};
        if (item.IsMap()) {
            item.AllowOnly({"clip", "at", "times", "hold", "speed", "phase", "reverse", "amount", "mirror", "swap",
                            "only", "except"});
            timed = timed || item.Find("at") || item.Find("times");
            if (const Value* value = item.Find("times")) times = ReadPositive(*value);
            if (const Value* value = item.Find("speed")) warp.speed = ReadPositive(*value);
            warp.start = ReadNumber(item, "at", warp.start);
            warp.hold = ReadFlag(item, "hold");
            // The phase is a fraction of the used clip: 0.25 of a length of 2 is an offset of 0.5.
            warp.offset = ReadNumber(item, "phase", 0) * used.length;
            warp.reverse = ReadFlag(item, "reverse");
            amount = ReadNumber(item, "amount", 1);
            mirror = ReadFlag(item, "mirror");
            swap = item.Find("swap");
            only = item.Find("only");
            except = item.Find("except");
        }
        duration = times * used.length / warp.speed;
        if (timed) warp.end = warp.start + duration;
    }

    bool Takes(const Line& line) const {
        if (!only && !except) return true;
        // The channel is matched as it was written, so the x and y of a move line are taken or
        // left together.
        const std::string name = fmt::format("{}.{}", line.target, line.writtenChannel);
        return (!only || MatchesAny(*only, name)) && !(except && MatchesAny(*except, name));
    }
};

void ClipCompiler::AddLibraries(const Value& list) {
    for (const Value& item : OneOrMany(list)) {
        if (item.IsMap()) item.AllowOnly({"clips", "move"});
        const Value& path = item.IsMap() ? item.At("clips") : item;
        const std::string file = path.AsText() + std::string(LIBRARY_SUFFIX);
        if (!Content::Exists(file)) path.Fail(fmt::format("there is no clip library '{}'", path.AsText()));
        // The entry in libraries keeps the file loaded, because the definitions point into its
        // values.
        AddClips(libraries.emplace_back(Asset<Library>::Load(file))->clips,
                 item.IsMap() ? ReadNumber(item, "move", 1) : 1);
    }
}

void ClipCompiler::AddClips(const Value& clips, float moveScale) {
    for (const auto& [name, source] : clips.Entries()) definitions.push_back({name, &source, moveScale});
}

std::vector<ClipCompiler::Compiled> ClipCompiler::Compile() {
    std::vector<Compiled> compiled;
    for (auto definition = definitions.begin(); definition != definitions.end(); ++definition) {
        // A definition with a later namesake gives no clip of its own, but stays in the list for
        // FindDraft to build on.
        if (std::ranges::count(definition + 1, definitions.end(), definition->name, &Definition::name) > 0) continue;
        compiled.push_back({std::make_shared<Clip>(Bind(definition->name, DraftOf(*definition))), definition->source});
    }
    return compiled;
}

const ClipCompiler::Draft& ClipCompiler::FindDraft(const Value& name, const Definition& user) {
    // A clip's own name means the clip that it replaces.
    const size_t end =
        name.AsText() == user.name ? static_cast<size_t>(&user - definitions.data()) : definitions.size();
    // Searched from the back, so the latest wins. With walk at 0 and 3, the one at 3 that uses
    // walk gets the one at 0, while other clips get the one at 3. The position is taken by
    // address, so definitions must not grow while drafts are made.
    for (size_t i = end; i-- > 0;) {
        if (definitions[i].name != name.AsText()) continue;
        if (definitions[i].drafting) name.Fail(fmt::format("the clip '{}' is made of itself", name.AsText()));
        return DraftOf(definitions[i]);
    }
    name.Fail(fmt::format("there is no clip '{}'", name.AsText()));
}

const ClipCompiler::Draft& ClipCompiler::DraftOf(Definition& definition) {
    if (definition.draft) return *definition.draft;
    // Set before the layers are read, which drafts the clips they name, so that a circle is caught
    // instead of recursing without end.
    definition.drafting = true;
    const Value& source = *definition.source;
    const std::vector<Layer> layers = ReadLayers(definition);

    Draft draft;
    for (const Layer& layer : layers) draft.length = std::max(draft.length, layer.warp.start + layer.duration);
    if (source.IsMap()) {
        for (const auto& member : source.Entries()) draft.length = std::max(draft.length, LastKeyTime(member.value));
        // A written length overrides the one derived from layers and keys. It must be settled
        // before the layers are added, as their holding and their events depend on it.
        draft.length = ReadNumber(source, "length", draft.length);
        if (draft.length < 0) source.Fail("a clip's length cannot be negative");
    }
    // Layers go in before the clip's own lines, because a Replace or Switch channel takes its last
    // playing term: the clip's own line then wins.
    for (const Layer& layer : layers) AddLayer(draft, layer);
    if (source.IsMap()) {
        for (const auto& [key, value] : source.Entries()) {
            if (key == "length" || key == "use" || key == "sequence" || std::ranges::count(ownKeys, key) > 0) continue;
            if (key == "events")
                std::ranges::move(ReadEvents(value, draft.length), std::back_inserter(draft.events));
            else
                AddLine(draft, key, value, definition.moveScale);
        }
    }
    definition.drafting = false;
    return definition.draft.emplace(std::move(draft));
}

std::vector<ClipCompiler::Layer> ClipCompiler::ReadLayers(const Definition& definition) {
    const Value& source = *definition.source;
    const auto used = [&](const Value& item) -> const Draft& {
        return FindDraft(item.IsMap() ? item.At("clip") : item, definition);
    };
    std::vector<Layer> layers;
    if (const Value* use = source.IsMap() ? source.Find("use") : &source)
        for (const Value& item : OneOrMany(*use)) layers.emplace_back(used(item), item, std::nullopt);
    if (const Value* sequence = source.IsMap() ? source.Find("sequence") : nullptr) {
        float start = 0;
        // An item starts where the one before it ends, or at its own time if it gives one, and the
        // next follows on from there.
        for (const Value& item : OneOrMany(*sequence)) start = layers.emplace_back(used(item), item, start).warp.end;
    }
    return layers;
}

void ClipCompiler::AddLayer(Draft& draft, const Layer& layer) {
    TimeWarp warp = layer.warp;
    // Map gives nothing at the very end of a window without hold, so a layer that reaches the
    // clip's end must hold, or its last pose would drop out there.
    warp.hold = warp.hold || warp.end >= draft.length - TIME_SLACK;
    const bool changesTime = warp.start != 0 || warp.speed != 1 || warp.offset != 0 || warp.reverse ||
                             warp.period != draft.length || warp.end < draft.length;

    for (const Line& original : layer.draft->lines) {
        if (!layer.Takes(original)) continue;
        Line& line = draft.lines.emplace_back(original);
        ClipChannel::Term& term = line.keys.term;
        // This warp is the outermost, so it goes ahead of those that the line brought from deeper
        // layers.
        if (changesTime) term.warps.insert(term.warps.begin(), warp);
        const bool sided =
            line.channel == Channel::X || line.channel == Channel::Rotate || line.channel == Channel::Shear;
        // Mirroring turns sideways movement, rotation and shear round: a rotation of 20 at amount
        // 0.5 ends as -10. The weight counts only in Add channels, so an amount does not fade a
        // colour.
        term.weight *= layer.mirror && sided ? -layer.amount : layer.amount;
        line.target = Swapped(line.target, layer.swap);
        for (std::string& name : line.keys.names) name = Swapped(name, layer.swap);
    }

    const float end = std::min(warp.end, draft.length);
    for (const ClipEvent& event : layer.draft->events) {
        const float inner = warp.reverse ? warp.period - event.time : event.time;
        // An event on the seam belongs to the round that it opens or closes, not to the one beyond.
        const bool closes = inner > 0;
        // Rounds start at -1 because a negative phase brings in the tail of the round before. With
        // start 1, period 2 and end 5, an event at 2 falls on 3 and 5, and one at 0 on 1 and 3.
        // The clip's length bounds the end, so a layer that repeats without limit stops too;
        // without a period only round 0 counts.
        for (int round = -1; round <= 0 || warp.period > 0; ++round) {
            const float time =
                warp.start + (inner + static_cast<float>(round) * warp.period - warp.offset) / warp.speed;
            if (time > end + (closes ? TIME_SLACK : -TIME_SLACK)) break;
            if (time >= warp.start + (closes ? TIME_SLACK : -TIME_SLACK) && (round >= 0 || warp.period > 0))
                draft.events.push_back({std::clamp(time, 0.f, draft.length), event.name});
        }
    }
}

void ClipCompiler::AddLine(Draft& draft, std::string_view key, const Value& value, float moveScale) {
    // The last dot divides the key, so a target's name may itself hold dots.
    const size_t dot = key.rfind('.');
    const bool bare = dot == std::string_view::npos;
    const ChannelSyntax* syntax = ChannelSyntax::Find(bare ? key : key.substr(dot + 1));
    if (!syntax) value.Fail(fmt::format("'{}' is not a key of a clip, nor a target and a channel", key));

    // Counts the targets across the whole key: for 'a, b*' with a match in b1 and b2 they are 0, 1
    // and 2.
    int targetIndex = 0;
    for (std::string pattern : bare ? std::vector<std::string>{""} : SplitTrimmed(key.substr(0, dot), ',')) {
        const bool optional = pattern.ends_with('?');
        if (optional) pattern.pop_back();
        // A plain name is looked up only when the clip is bound, as a layer may yet rename it.
        const bool plain = pattern.find('*') == std::string::npos;
        const std::vector<std::string> matches =
            plain ? std::vector{pattern} : MatchTargets(pattern, syntax->channels[0]);
        if (matches.empty() && !optional)
            value.Fail(fmt::format("nothing with a '{}' matches '{}'", syntax->name, pattern));

        for (const std::string& target : matches) {
            for (int component = 0; component < syntax->count; ++component) {
                const Channel channel = syntax->channels[component];
                ChannelKeys keys = ReadKeys(value, {*syntax, component, targetIndex, draft.length});
                if (channel == Channel::X || channel == Channel::Y) keys.term.weight = moveScale;
                // Lines from a wildcard are optional too: a layer may swap their names for targets
                // that do not exist, and Bind then drops them.
                draft.lines.push_back({target, channel, syntax->name, std::move(keys), optional || !plain, &value});
            }
            ++targetIndex;
        }
    }
}

std::vector<std::string> ClipCompiler::MatchTargets(std::string_view pattern, Channel channel) const {
    std::vector<std::string> names = targets.Names(channel);
    std::erase_if(names, [&](const std::string& name) { return !MatchesPattern(pattern, name); });
    return names;
}

Clip ClipCompiler::Bind(const std::string& name, const Draft& draft) {
    Clip clip{.name = name, .length = draft.length, .events = draft.events};
    // Walk needs the events in order of time, and they come in layer by layer; the stable sort
    // keeps that order for equal times.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    for (const Line& line : draft.lines) {
        const std::optional<int> property = targets.Property(line.target, line.channel);
        if (!property && line.optional) continue;
        if (!property)
            line.source->Fail(fmt::format("there is no '{}' that has a '{}'", line.target, line.writtenChannel));

        auto channel = std::ranges::find(clip.channels, *property, &ClipChannel::property);
        // A property gets one channel, whose terms keep the order of the lines. It starts out
        // relative, and a single line that is not relative ends that.
        if (channel == clip.channels.end())
            channel = clip.channels.insert(channel, {*property, BlendOf(line.channel), NeutralOf(line.channel), true});
        channel->relative = channel->relative && line.keys.relative;
        ClipChannel::Term& term = channel->terms.emplace_back(line.keys.term);
        if (line.keys.names.empty()) continue;

        // The keys are copied, because the motion is shared with other clips that use the line,
        // and a swapped name may give each a different number. The names run parallel to the keys.
        std::vector<KeyedMotion::Key> keys = std::get<KeyedMotion>(*term.motion).Keys();
        for (size_t i = 0; i < keys.size(); ++i)
            keys[i].value = targets.Symbol(line.target, line.channel, line.keys.names[i], *line.source, line.optional);
        term.motion = std::make_shared<Motion>(KeyedMotion(std::move(keys)));
    }
    return clip;
}

}  // namespace engine::inline rig
