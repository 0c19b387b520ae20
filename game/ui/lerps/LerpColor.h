#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/UIImage.h"
#include "game/ui/lerps/LerpBase.h"

namespace game::inline ui {

/// Flashes an image, a sprite or both from one colour to another and back.
class LerpColor final : public LerpBase {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;
    void Tick() override;

    /// Restarts a pulse that is under way.
    void StartLerp() override;
    void StartLerp(float afterSeconds);
    void StartCustomLerp(LerpState state, float speed, int count);
    /// Puts the start colour back.
    void EndLerp();

    LerpState State() const { return lerpState; }

private:
    void Write(Color color);

    Color startColor = Color::White();
    Color endColor{1, 0, 0, 1};
    Handle<UIImage> image;
    Handle<Sprite> sprite;
    LerpState lerpState = LerpState::Neutral;
    Pulse pulse;
    LerpDelay delay;
};

/// Starts several flashes as one.
class LerpColorMultiple final : public LerpBase {
public:
    void Describe(Fields& fields) override;
    void StartLerp() override;

private:
    std::vector<Handle<LerpColor>> colorLerps;
};

}  // namespace game::inline ui
