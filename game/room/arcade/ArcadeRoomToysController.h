#pragma once

#include <vector>

#include "game/frame/Singleton.h"

namespace game::inline economy {
class TunesBar;
}

namespace game::inline room {

class ArcadeUnlockableToy;

/// Sells the arcade's machines for tunes, and shows the tune counter for as long as one is left to buy.
class ArcadeRoomToysController final : public Singleton<ArcadeRoomToysController> {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    /// With too few tunes, shows where more can be won.
    void TryUnlockToy(ArcadeUnlockableToy& machine);
    /// A developer's cheat, which lasts for this visit.
    void ForceUnlockAll();

private:
    void OnTunesBarClick();
    void HideTuneBarIfAllUnlocked(bool animate);

    std::vector<Handle<ArcadeUnlockableToy>> toys;
    /// Empty until it is initialised.
    Handle<TunesBar> tunesBar;
    int unlockedCount = 0;
};

}  // namespace game::inline room
