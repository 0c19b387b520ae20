#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/Game.h"

namespace game::inline minigames {

/// Something that hovers over a platform.
class JumperFloatingItem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Float() const;
    void CancelFloating(bool hideSprites) const;

protected:
    Handle<Sprite> sr;

private:
    /// May be empty.
    Handle<Sprite> srShadow;
    bool isFloating = true;
    /// Seconds for each way.
    float floatSpeed = 2;
};

class JumperCoinV2 final : public JumperFloatingItem {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void Tick() override;

private:
    /// The frames of its spin.
    std::vector<Picture> coinSprites;

    float currentTime = 0;
};

}  // namespace game::inline minigames
