/*
 * Runs an object's clips as a small state machine with one current state. The clips are compiled
 * once, on first need, and every change of state goes through Enter, which hands the objects over
 * to the new clip before posing them. Step advances the time, poses, raises the events it passed,
 * and then follows the state's `next` if the clip ended.
 */
#include "engine/rig/Animator.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/rig/RigModule.h"
#include "engine/rig/clips/Syntax.h"

namespace engine::inline rig {

void Animator::Describe(Fields& fields) {
    fields.Optional("libraries", libraries);
    fields.Optional("clips", clips);
    fields.Optional("start", startState);
    fields.Optional("triggers", triggers);
    fields.Optional("speed", speed);
    fields.Optional("unscaledTime", unscaledTime);
}

void Animator::Validate() {
    const auto require = [&](const std::string& state) {
        if (!state.empty() && !HasState(state)) throw ContentError(fmt::format("there is no clip '{}'", state));
    };
    Compile();
    require(startState);
    for (const auto& [trigger, state] : triggers) require(state);
    for (const State& state : states) require(state.next);
}

void Animator::OnActivated() {
    ListenWhileActive(AnimationPhase(), [this] { Step(unscaledTime ? Time::CappedDelta() : Time::Delta()); });
    // A state that is still current is kept, so an animator that was only disabled resumes where
    // it stood.
    if (!current && !startState.empty()) Play(startState);
}

void Animator::OnDeactivated() {
    if (!Owner().IsActive()) Stop();
}

void Animator::Compile() {
    // A filled `objects` marks the work as begun or done. `states` must not change afterwards,
    // since `current` points into it.
    if (objects) return;
    ClipCompiler compiler(objects.emplace(Owner()), {"loop", "next"});
    if (!libraries.IsNull()) compiler.AddLibraries(libraries);
    if (!clips.IsNull()) compiler.AddClips(clips);
    for (const auto& [clip, source] : compiler.Compile()) {
        State& state = states.emplace_back(State{clip});
        if (!source->IsMap()) continue;
        state.loop = ReadFlag(*source, "loop");
        if (const Value* next = source->Find("next")) state.next = next->AsText();
    }
}

const Animator::State* Animator::FindState(std::string_view name) {
    Compile();
    const auto found = std::ranges::find_if(states, [&](const State& state) { return state.clip->name == name; });
    return found == states.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view name) {
    if (const State* state = FindState(name))
        Enter(state);
    else
        Log::Error("The animator of '{}' has no state '{}'", Owner().Path(), name);
}

void Animator::SetTrigger(std::string_view trigger) {
    // A trigger that is not listed is taken as the name of a state.
    const auto listed = triggers.find(std::string(trigger));
    Play(listed == triggers.end() ? trigger : listed->second);
}

void Animator::Stop() {
    if (current) Enter(nullptr);
}

void Animator::Enter(const State* state) {
    current = state;
    // Counted even if the same state is entered again, so that Step also notices a listener that
    // restarts its clip.
    ++entries;
    span = {.length = state ? state->clip->length : 0, .loop = state && state->loop};
    objects->HandTo(state ? state->clip.get() : nullptr);
    if (current) objects->Pose(*current->clip, span.LocalTime());
}

void Animator::Step(float seconds) {
    if (!current || (!span.loop && span.from >= span.length)) return;
    const State& state = *current;
    const unsigned entry = entries;
    span.to += seconds * std::max(speed, 0.f);
    // The walk needs a copy, because a listener may call Play, which replaces `span`. For the same
    // reason `from` moves up before any event is raised: afterwards it could alter the span of a
    // new state.
    const ClipSpan passed = span;
    span.from = span.to;

    objects->Pose(*state.clip, passed.LocalTime());
    bool ended = false;
    const auto onEvent = [&](const ClipEvent& event) {
        if (entries == entry) RaiseEvent(event.name);
    };
    passed.Walk(*state.clip, onEvent, [&] { ended = true; });
    // A state chosen by a listener wins over `next`. The overshoot is dropped: a 1 s clip at 0.95
    // s, advanced by 0.1 s, enters the next state at 0 s, not 0.05 s.
    if (ended && entries == entry && !state.next.empty()) Play(state.next);
}

void Animator::RaiseEvent(const std::string& name) {
    Owner().ForEachComponent<Component>([&](Component& component) {
        if (const Fields::BoundMethod method = Description(component).FindMethod(name))
            Guarded([&] { method({}); }, &component);
    });
    eventPassed.Raise(name);
}

std::string_view Animator::CurrentState() const {
    return current ? std::string_view(current->clip->name) : std::string_view();
}

bool Animator::HasState(std::string_view state) {
    return FindState(state) != nullptr;
}

float Animator::ClipLength(std::string_view clip) {
    const State* state = FindState(clip);
    return state ? state->clip->length : 0;
}

}  // namespace engine::inline rig
