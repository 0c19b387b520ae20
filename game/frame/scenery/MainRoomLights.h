#pragma once

#include <vector>
#include "engine/render/Sprite.h"
#include "game/frame/Singleton.h"

namespace game::inline frame {

/// Swings its object from side to side about the angle that it starts at.
class SpotlightRotator : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;

private:
    /// In degrees either way.
    float rotationAmount = 15;
    /// In radians of the swing a second.
    float rotationSpeed = 1;
    float startingRotation = 0;
    float time = 0;
};

/// A beam that is dark and still until it is shown.
class RoomSpotlight : public SpotlightRotator {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

    void Show(float time, float delay);
    void Hide(float time);

protected:
    /// Shows this share of the authored alpha.
    virtual void SetAlpha(float shown);

private:
    void FadeTo(float target, float time, float delay, bool thenSwing);

    Handle<Sprite> sr;
    bool allowRotation = true;
    float fullAlpha = 1;
    float fraction = 0;
    bool swinging = false;
};

/// A spotlight of two sprites.
class BigSpotlight final : public RoomSpotlight {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void SetAlpha(float shown) override;

    Handle<Sprite> sr2;
    float fullAlpha2 = 1;
};

/// The room's party lights. In a scene without them the static calls do nothing.
class MainRoomLights : public PrivateSingleton<MainRoomLights> {
public:
    static void TurnOn(float showTime, float showDelay);
    static void TurnOff(float hideTime);

    void Describe(Fields& fields) override;

protected:
    bool isShowing = false;

private:
    std::vector<Handle<RoomSpotlight>> spotlights;
};

}  // namespace game::inline frame
