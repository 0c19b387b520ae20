/*
 * Adds the drawable components to the content types and ties the stage's visibility update to its
 * phase of the app.
 */
#include "engine/render/RenderModule.h"

#include "engine/content/ContentTypes.h"
#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Stage.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/text/Text.h"

namespace engine::inline render {

void StartRenderModule() {
    ContentTypes::AddComponents<Camera, SortingGroup, Sprite, SpriteMask, Text>();
    ContentTypes::AddComponents<LineRenderer, ParticleSystem, TrailRenderer>();
    // The stage is looked up each time the callback runs, so none is needed or held at
    // registration.
    App::On(Phase::Visibility, [] { Stage::Get().UpdateVisibility(); });
}

}  // namespace engine::inline render
