#pragma once

#include "engine/content/SceneManager.h"
#include "game/Game.h"

namespace game::inline frame {

/// The scenes, with the numbers and names of content/scenes.yaml.
BOOST_DEFINE_ENUM_CLASS(Scenes, OrvantaIntro, Intro, Room, Jumper, Drawing, Basketball, Dancing, DressUp, Portal,
                        DanceFloor, HairColoring, ArcadeRoom, Naming, BodyPaint)

inline Scenes ActiveScene() {
    return static_cast<Scenes>(SceneManager::Active().index);
}

/// Takes effect between frames.
inline void LoadScene(Scenes scene) {
    SceneManager::Load(static_cast<int>(scene));
}

/// Whether the content has this scene, so that a button may lead to it.
inline bool SceneExists(Scenes scene) {
    return SceneManager::Find(static_cast<int>(scene)) != nullptr;
}

}  // namespace game::inline frame
