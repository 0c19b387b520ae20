#pragma once

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/UIImage.h"
#include "game/minigames/jumper/JumperPresetData.h"
#include "game/minigames/jumper/JumperPresetTypes.h"

namespace game::inline minigames {

class JumperProgressBar;

/// Holds a scene's preset, and shows its sky and its prize.
class JumperPresetController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// Chooses the prize, and puts its picture on the progress bar and in the popups.
    void Init(JumperGiftType giftType);
    /// Fits the sky to the view and colours it for the height that the camera would have without world shifts.
    void UpdateSky(const Camera& gameCamera, int chunkIndex) const;

    JumperPresetTypes PresetType() const { return presetType; }
    const JumperPresetData& CurrentPreset() const { return *presets.at(presetType); }
    const JumperGift& CurrentGift() const { return CurrentPreset().GetGift(currentGiftType); }

private:
    std::map<JumperPresetTypes, Asset<JumperPresetData>> presets;
    JumperPresetTypes presetType = JumperPresetTypes::Normal;
    Handle<JumperProgressBar> progressBar;
    Handle<Sprite> skyRenderer;
    std::vector<Handle<UIImage>> popupGiftImages;

    JumperGiftType currentGiftType = JumperGiftType::Gift;
};

}  // namespace game::inline minigames
