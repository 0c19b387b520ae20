#pragma once

#include "engine/content/Template.h"
#include "game/frame/Singleton.h"

namespace game::inline creatures {

BOOST_DEFINE_ENUM_CLASS(FairyGirlHouseTypes, FairyGirlHouseMain, FairyGirlArcadeWallPillows)
enum class FairyGirlHomeState { Empty, FairyIdle, ShowingRainbow };

/// A place where the fairy sits until she is picked up. The main room's also brings her into the world.
class FairyGirlHome : public Multiton<FairyGirlHouseTypes, FairyGirlHome> {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnCreated() override;
    void OnStarted() override;

    virtual void SetFairyEquipped() { state = FairyGirlHomeState::FairyIdle; }
    virtual void RemoveFairy() { state = FairyGirlHomeState::Empty; }

    FairyGirlHomeState State() const { return state; }
    Vec3 Seat() const { return fairySpawnPivot->Position(); }

protected:
    FairyGirlHomeState state = FairyGirlHomeState::Empty;

private:
    /// The first time ever she greets the player; after that she is where she was left.
    void SpawnFairy();

    FairyGirlHouseTypes homeType = FairyGirlHouseTypes::FairyGirlHouseMain;
    Handle<Object> fairySpawnPivot;
    Template fairyGirlTemplate;
};

}  // namespace game::inline creatures
