#pragma once

#include "engine/render/Sprite.h"
#include "game/economy/seasons/EnvironmentEffect.h"
#include "game/frame/input/OrvaTouch.h"
#include "game/room/care/TrashController.h"

namespace game::inline room {

/// A piece of trash on the floor, which a tap turns into a coin.
class TrashBehaviour final : public Component, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnStarted() override;
    void OnTouch(const SharedTouch& touch) override;

    void Init(const TrashData& data, const Picture& picture);
    /// Pays and goes, without a sound, and leaves its record alone.
    void CollectSilently();
    void UpdateVisuals(EnvironmentEffectType effect, float fraction);

private:
    void PlayPickUpSound() const;

    Template poofFX;
    Handle<Sprite> sr;
    TrashData trashData;
};

}  // namespace game::inline room
