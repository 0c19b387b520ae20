#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "game/Game.h"

namespace game::inline economy {

class CollectableTune;
class LockedEggController;

/// The tune hunt of the main room: the portal's locked egg showers the room with tunes, which go towards its price.
/// Its object is active only while the hunt is on. A tune's id is the number of its spot, a child of this object.
class CollectableTunesController final : public Component {
public:
    static bool IsPortalEggUnlocked();

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

    /// Carries on a hunt from an earlier visit, unless the egg has been bought.
    void Init();
    /// Begins the hunt: the egg appears and bursts.
    void SpawnTunes();

    /// The least and the greatest x of the tunes that were not collected; 0 without any.
    Vec2 GetMinMaxTunes() const;
    static Vec3 LockedEggPos();

private:
    /// The saved ids, less any that have no spot.
    std::vector<int> AvailableTunes() const;
    void Begin();
    Task Shower();
    void CreateLockedEgg();
    CollectableTune& CreateTune(int id);
    Task FlyToBar(Handle<CollectableTune> tune, int id);

    void ShowHints() const;
    void ShowMapHint() const;
    void OnEggTouch();

    Template tuneTemplate;
    Template lockedEggTemplate;

    Handle<LockedEggController> lockedEgg;
    int tunesInFlight = 0;
    bool holdsCamera = false;
};

}  // namespace game::inline economy
