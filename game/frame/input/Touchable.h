#pragma once

#include "game/frame/input/OrvaTouch.h"

namespace game::inline frame {

/// Holds on to the touch it was given, until a subclass that polls it calls `OnTouchEnd`.
class Touchable : public Component, public ITouchable {
public:
    void OnTouch(const SharedTouch& touch) override {
        activeTouch = touch;
        firstTouchPos = touch->screenPos;
    }

    virtual void OnTouchEnd() {
        activeTouch = nullptr;
        firstTouchPos = Vec2(0);
    }

protected:
    SharedTouch activeTouch;
    Vec2 firstTouchPos;
};

}  // namespace game::inline frame
