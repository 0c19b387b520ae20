#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"
#include "engine/rig/Skin.h"
#include "engine/rig/TrackEntry.h"
#include "game/creatures/animation/AnimationTypes.h"

namespace engine::inline rig {
class Rig;
class RigData;
}  // namespace engine::inline rig

namespace game::inline creatures {

/// Drives the rig on its own object, or else the first one below it. It steps the rig at up to 60 steps a second and
/// lets no time pass for it while it is off screen. Without a rig, requests do nothing.
/// A subclass that overrides `Describe`, `Validate` or `OnStarted` calls the base's too.
class Puppet : public Component {
public:
    static constexpr int MAX_FPS = 60;

    void Describe(Fields& fields) override;
    void Validate() override;
    void OnStarted() override;

    Handle<Rig> SkeletonComponent() const;
    const RigData& SkeletonData() const;

    /// An empty skin called "runtime" if the rig wears none.
    SkinPtr GetSkin() const;
    std::string SkinName() const { return GetSkin()->Name(); }
    /// These put the slots back in their setup pose. A missing or nameless skin is logged and refused.
    void SetSkin(SkinPtr skin);
    void SetSkinName(std::string_view name);

    /// Multiplies every step. End-of-clip callbacks take no notice of it.
    float TimeScale() const;
    void SetTimeScale(float scale);
    /// At 0 the rig stands still.
    void SetTargetFPS(int target);
    void SetUpdateMethod(bool whenInvisible) { updateWhenInvisible = whenInvisible; }
    bool IsVisible() const { return isVisible; }

    /// Blends the track out.
    void SetEmptyAnimation(TrackIndex track, float mixDuration);
    /// In seconds; 0 for a clip that the rig lacks.
    float ClipLength(std::string_view clip) const;

protected:
    /// What `Describe` and `Validate` do, for a subclass that names its clips itself and so skips `PuppetOf`'s
    /// bindings.
    void DescribePuppet(Fields& fields);
    void ValidatePuppet() const;

    virtual void OnBecameHidden() {}
    /// What the log calls this kind of puppet.
    virtual std::string LogName() const { return TypeName(typeid(*this)); }

    /// Touches no pending callback. The empty name plays nothing.
    TrackEntry SetClip(std::string_view clip, Playback playback, TrackIndex track);
    /// Plays the clip once and calls back after its length in game time, on screen or off. `pending` is the wait: the
    /// one that it held is stopped. A clip that the rig lacks never calls back.
    void SetClipThen(std::string_view clip, TrackIndex track, AnimationCallback callback, TaskHandle& pending);
    void ClearClips(TrackIndex track);

    /// Counts as on screen until it next leaves the screen.
    void MarkVisible() { isVisible = true; }
    /// For `Validate`: throws unless the rig has the clip.
    void RequireClip(std::string_view clip) const;

    bool updateWhenInvisible = false;
    bool paused = false;

private:
    void Advance();

    mutable Handle<Rig> skeleton;
    int targetFPS = MAX_FPS;
    /// Game time that the rig has not been stepped by yet.
    float deltaTime = 0;
    bool isVisible = false;
    bool wasOnScreen = false;
};

/// "BodyIdle01" gives "bodyIdle01": the clip that goes with a member of a clip enum.
std::string ClipNameOfMember(std::string_view member);

/// A puppet whose clips go by the members of `T`. Content may bind a member to another clip, or to none:
/// `clips: {Idle: sway, Open: }`. The content check holds the rig to every member in use.
template <NamedEnum T>
class PuppetOf : public Puppet {
public:
    void Describe(Fields& fields) override {
        Puppet::Describe(fields);
        fields.Optional("clips", clips);
    }

    void Validate() override {
        Puppet::Validate();
        for (const auto& member : ENUM_MEMBERS<T>) {
            if (const std::string clip = Uses(member.value) ? ClipName(member.value) : ""; !clip.empty())
                RequireClip(clip);
        }
    }

    virtual std::string ClipName(T name) const {
        const auto bound = clips.find(name);
        return bound != clips.end() ? bound->second : ClipNameOfMember(EnumName(name));
    }

    float GetAnimationDuration(T name) const { return ClipLength(ClipName(name)); }

protected:
    /// False for a member that has no clip of its own in this class.
    virtual bool Uses(T) const { return true; }
    std::string LogName() const override { return TypeName(typeid(T)); }

private:
    std::map<T, std::string> clips;
};

}  // namespace game::inline creatures
