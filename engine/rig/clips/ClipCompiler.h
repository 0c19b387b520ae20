#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Value.h"
#include "engine/rig/clips/KeyReader.h"

#include <deque>

namespace engine::inline rig {

/// What clips can be bound to: the bones and slots of a rig, or the objects under an animator.
class ClipTargets {
public:
    /// Everything that has this channel.
    virtual std::vector<std::string> Names(Channel channel) const = 0;
    /// The number of the property that a target's channel writes; nothing if there is no such target.
    virtual std::optional<int> Property(const std::string& target, Channel channel) = 0;
    /// The value that stands for `name` on a channel of names. `where` is for errors, of which an `optional` line may
    /// be spared.
    virtual float Symbol(const std::string& target, Channel channel, const std::string& name, const Value& where,
                         bool optional) = 0;

protected:
    ~ClipTargets() = default;
};

/// Turns clips as they are written (docs/content/clips.md) into clips that can be played. Throws ContentError.
class ClipCompiler {
public:
    static constexpr std::string_view LIBRARY_SUFFIX = ".clips.yaml";

    /// `ownKeys` are keys of a clip that the caller reads itself.
    explicit ClipCompiler(ClipTargets& targets, std::vector<std::string_view> ownKeys = {})
        : targets(targets), ownKeys(std::move(ownKeys)) {}

    /// A clip replaces one of the same name that was added before. The values must outlive the compiler.
    void AddLibraries(const Value& libraries);
    void AddClips(const Value& clips, float moveScale = 1);

    struct Compiled {
        std::shared_ptr<const Clip> clip;
        const Value* source;
    };
    std::vector<Compiled> Compile();

private:
    /// One channel of one target, still by name, so that layers can filter and rename it.
    struct Line {
        std::string target;
        Channel channel;
        std::string_view writtenChannel;
        ChannelKeys keys;
        bool optional;
        const Value* source;
    };
    struct Draft {
        float length = 0;
        std::vector<Line> lines;
        std::vector<ClipEvent> events;
    };
    struct Definition {
        std::string name;
        const Value* source;
        float moveScale;
        std::optional<Draft> draft;
        bool drafting = false;
    };
    struct Layer;

    const Draft& DraftOf(Definition& definition);
    const Draft& FindDraft(const Value& name, const Definition& user);
    std::vector<Layer> ReadLayers(const Definition& definition);
    static void AddLayer(Draft& draft, const Layer& layer);
    void AddLine(Draft& draft, std::string_view key, const Value& value, float moveScale);
    std::vector<std::string> MatchTargets(std::string_view pattern, Channel channel) const;
    Clip Bind(const std::string& name, const Draft& draft);

    /// A library of clips, read once however many rigs and animators use it.
    struct Library {
        Value clips;
        static Library Load(const std::string& path) { return {Content::Read(path)}; }
    };

    ClipTargets& targets;
    std::vector<std::string_view> ownKeys;
    std::vector<Asset<Library>> libraries;
    std::vector<Definition> definitions;
};

}  // namespace engine::inline rig
