/*
 * Supplies a component that records what the engine tells it in a list held as an engine global,
 * so that tests can check order across objects, and a hook through which a test can act inside a
 * notification.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Global.h"

namespace tests {

/// Writes each of its notifications into a shared diary, as "Object:what".
class Probe : public engine::Component {
public:
    using Diary = std::vector<std::string>;

    // Leaves an empty diary behind, so the next check sees only later entries.
    static Diary TakeDiary() { return std::exchange(engine::Global<Diary>(), {}); }

    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnStarted() override { Note("started"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnAppQuit() override { Note("quit"); }

    /// Runs after each entry.
    std::function<void(std::string_view what)> react;
    int ticks = 0;

private:
    void Tick() override {
        ++ticks;
        // Ticks reach the hook but not the diary.
        if (react) react("tick");
    }

    void Note(const std::string& what) {
        engine::Global<Diary>().push_back(Owner().Name() + ":" + what);
        if (react) react(what);
    }
};

}  // namespace tests
