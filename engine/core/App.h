#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine::inline core {

/// Where in a frame a module does its work. A frame runs:
/// `Begin`, posted work, `SceneChange`, the physics steps that are due (each `BeforePhysicsStep`, `PhysicsTick`,
/// `PhysicsStep`), `AfterPhysics`, `Input`, `Tick`, tweens, tasks, `Animation`, `LateTick`, end-of-frame tasks,
/// destruction, `Layout`, `Visibility`. The host then draws.
/// While the app is paused only `Begin`, `Input`, destruction, `Layout` and `Visibility` run.
enum class Phase {
    Begin,
    SceneChange,
    BeforePhysicsStep,
    PhysicsStep,
    AfterPhysics,
    Input,
    Animation,
    Layout,
    Visibility
};

/// The app is paused while any reason holds.
enum class PauseReason { Host, Overlay };

/// One run of the app: its frames and the events that come from outside.
class App {
public:
    // For the host

    /// Makes the calling thread the main thread of a fresh app.
    static void Begin();
    static void RunFrame(double realSeconds);
    /// Announces the quit, destroys every object, raises `OnEnded` and resets all globals.
    static void End();

    static void SetPaused(bool paused, PauseReason reason = PauseReason::Host);
    static void SetFocused(bool focused);
    /// Tells the app that it was asked to open an address.
    static void OpenLink(std::string address);

    // For everyone

    /// Adds work to every frame from now on. Work in one phase runs in the order it was added.
    static void On(Phase phase, std::function<void()> work);

    /// Runs `work` on the main thread at the start of the next running frame. Any thread may call this.
    static void Post(std::function<void()> work);
    static bool IsMainThread();

    /// Asks the host to end the app after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// True from the moment the quit is announced.
    static bool IsQuitting();
    static bool IsPaused();
    /// The address last opened, if any.
    static const std::string& Link();

    static Event<bool>& OnPause();
    static Event<bool>& OnFocus();
    static Event<const std::string&>& OnLink();
    /// After the components' `OnAppQuit`, before anything is destroyed.
    static Event<>& OnQuit();
    /// After every object is gone: the last chance to save.
    static Event<>& OnEnded();
};

}  // namespace engine::inline core
