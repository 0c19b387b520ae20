/*
 * Picks one preset out of a map by presetType and shows what depends on it. Validate makes sure
 * that the preset and its prizes exist, which the unchecked lookups elsewhere rely on. Init then
 * fixes the prize for the run, and UpdateSky recolours the sky from the camera's height.
 */
#include "game/minigames/jumper/JumperPresetController.h"

#include "game/minigames/jumper/ui/JumperProgressBar.h"

namespace game::inline minigames {

void JumperPresetController::Describe(Fields& fields) {
    fields.Required("presets", presets);
    fields.Required("presetType", presetType);
    fields.Required("progressBar", progressBar);
    fields.Required("skyRenderer", skyRenderer);
    fields.Required("popupGiftImages", popupGiftImages);
}

void JumperPresetController::Validate() {
    if (!presets.contains(presetType)) throw ContentError("presets has none of this presetType");
    const JumperPresetData& preset = CurrentPreset();
    preset.Validate();
    // The results are dropped on purpose: GetGift throws if the prize is missing. The egg is
    // needed only in the portal, as no other run is played for it.
    preset.GetGift(JumperGiftType::Gift);
    preset.GetGift(JumperGiftType::Tune);
    if (presetType == JumperPresetTypes::Portal) preset.GetGift(JumperGiftType::PortalEgg);
}

void JumperPresetController::Init(JumperGiftType giftType) {
    // Must be set before the loop, where CurrentGift reads it.
    currentGiftType = giftType;
    progressBar->SetGiftType(giftType);
    for (const Handle<UIImage>& image : popupGiftImages) {
        image->picture = CurrentGift().icon;
        image->Owner().SetLocalScale(CurrentGift().iconScaleMultiplier);
    }
}

void JumperPresetController::UpdateSky(const Camera& gameCamera, int chunkIndex) const {
    const JumperPresetData& preset = CurrentPreset();
    // Each shift moves the world down, so the lost height is added back. With the camera at 3,
    // shifts of 20 and 4 of them, the height is 83; a reach of 5 then samples the gradient for 78
    // and 88.
    const float height = gameCamera.Owner().Position().y + preset.RepositionDistance() * chunkIndex;
    const float reach = gameCamera.orthographicSize * preset.skyHeightMultiplier;
    skyRenderer->size = gameCamera.ViewBounds().Size();
    skyRenderer->material.bottomColor = preset.skyGradient.Evaluate(preset.skyGradientMultiplier * (height - reach));
    skyRenderer->material.topColor = preset.skyGradient.Evaluate(preset.skyGradientMultiplier * (height + reach));
}

}  // namespace game::inline minigames
