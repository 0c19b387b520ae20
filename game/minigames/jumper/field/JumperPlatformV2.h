#pragma once

#include <functional>
#include <vector>

#include "engine/content/Template.h"
#include "engine/physics/Physics2D.h"
#include "game/Game.h"

namespace game::inline minigames {

class JumperPowerUp;

/// One stepping stone. A broken one only looks it; a fake one bears nobody; a collapsing one crumbles part by part for
/// as long as the creature stands on it.
class JumperPlatformV2 final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void Tick() override;

    bool IsPlatformFake() const { return isFake; }
    bool IsPlatformCollapsing() const { return isCollapsing; }
    /// Of none of the three special kinds.
    bool IsPlain() const { return !isBroken && !isFake && !isCollapsing; }

    /// Shows that it has been landed on.
    void PlayLanding() const;

    /// Asked once it has collapsed; answers whether the creature fell.
    std::function<bool(const JumperPlatformV2&)> OnCollapse;
    bool hasAnimal = false;
    bool isCorrectPath = false;
    /// What lies on it.
    Handle<Object> gift, coin;
    Handle<JumperPowerUp> powerUp;

private:
    void BreakPart(size_t index) const;

    bool isBroken = false, isFake = false, isCollapsing = false;
    float collapseTime = 0;
    std::vector<Handle<Body2D>> brokenParts;
    /// What gives under a landing.
    Handle<Object> cushion;
    Template landingFX;

    float collapseTimer = 0;
    size_t partsBroken = 0;
};

}  // namespace game::inline minigames
