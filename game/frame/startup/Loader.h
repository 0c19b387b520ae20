#pragma once

#include <string>
#include "engine/rig/Animator.h"
#include "game/frame/Scenes.h"
#include "game/ui/progress/ProgressBar.h"

namespace game::inline frame {

/// The loading screen: waits for the logo's first state to end, then loads the next scene behind a progress bar.
class Loader final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

private:
    Task LoadMap();

    Handle<Object> progressBarHolder;
    Handle<ProgressBar> progressBar;
    Handle<Animator> animator;
    std::string animName = "logo_intro";
    Scenes sceneToLoad = Scenes::Room;
};

}  // namespace game::inline frame
