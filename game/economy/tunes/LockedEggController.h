#pragma once

#include "engine/rig/Rig.h"
#include "game/creatures/MindBubble.h"
#include "game/economy/tunes/TuneLocks.h"

namespace game::inline economy {

/// The portal's egg, in chains, while it waits to be bought. Now and then, and at every tap, it thinks of tunes.
class LockedEggController final : public LockedWithTunes, public ITouchable {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnStarted() override;
    void OnTouch(const SharedTouch& touch) override;

    void SetStars(int price) { priceTag->SetTunesCount(price); }
    void ShowAppearEffects();
    void ShowSpawnStarsEffects() { spawnTunesFx->SetActive(true); }

    Event<> OnTouched;

private:
    SkinPtr LockedSkin() const;
    Task ThinkNowAndThen();
    void TryShowBubble();

    Handle<Rig> skeletonAnimation;
    Handle<TunesLock> priceTag;
    Handle<MindBubble> mindBubble;
    Handle<Object> appearFx, spawnTunesFx;

    TaskHandle hideTimer;
};

}  // namespace game::inline economy
