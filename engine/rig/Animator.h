#pragma once

#include "engine/content/Value.h"
#include "engine/core/Component.h"
#include "engine/rig/AnimatedObjects.h"

#include <map>

namespace engine::inline rig {

/// Plays keyframe clips on its object and those below it (docs/content/clips.md). Each clip is a state of the same
/// name. While disabled it stands still; when its object is switched off it forgets its state.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnActivated() override;
    void OnDeactivated() override;

    /// Enters a state from its start, and shows its first pose at once. An unknown name is logged as an error.
    void Play(std::string_view state);
    /// Enters the state that the trigger leads to.
    void SetTrigger(std::string_view trigger);
    /// Leaves the current state, and puts back what it changed.
    void Stop();
    /// Advances by `seconds` times `speed`. An enabled animator does so itself, every frame.
    void Step(float seconds);

    /// Empty if there is none.
    std::string_view CurrentState() const;
    /// Seconds since the current state was entered.
    float StateTime() const { return static_cast<float>(span.to); }
    bool HasState(std::string_view state);
    /// In seconds; zero if there is no such clip.
    float ClipLength(std::string_view clip);

    float speed = 1;
    bool unscaledTime = false;
    /// Raised for each event of a clip, after the methods of that name were called.
    Event<const std::string&> eventPassed;

private:
    struct State {
        std::shared_ptr<const Clip> clip;
        bool loop = false;
        std::string next;
    };

    void Compile();
    const State* FindState(std::string_view name);
    void Enter(const State* state);
    void RaiseEvent(const std::string& name);

    Value libraries;
    Value clips;
    std::string startState;
    std::map<std::string, std::string> triggers;

    std::optional<AnimatedObjects> objects;
    std::vector<State> states;
    const State* current = nullptr;
    ClipSpan span;
    unsigned entries = 0;  ///< Counts changes of state, so that a step notices those made by its listeners.
};

}  // namespace engine::inline rig
