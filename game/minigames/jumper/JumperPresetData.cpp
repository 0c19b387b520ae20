/*
 * Reads a jumper world's settings from content, checks that they fit together, and looks up prizes
 * and distances in them. Validate turns down numbers that would break the ring of rows or leave a
 * lookup with nothing to return. The lookups treat gaps differently: GetGift throws for a missing
 * prize, while LevelDistance falls back to the nearest entry.
 */
#include "game/minigames/jumper/JumperPresetData.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "game/minigames/jumper/field/JumperField.h"
#include "game/minigames/jumper/field/JumperPowerUp.h"

namespace game::inline minigames {

void JumperGift::Describe(Fields& fields) {
    fields.Required("giftType", giftType);
    fields.Required("icon", icon);
    fields.Optional("iconScaleMultiplier", iconScaleMultiplier);
    // The content key is a reserved word in C++, so the field has another name.
    fields.Required("template", prize);
    fields.Required("templateFX", templateFX);
}

void JumperPresetData::Describe(Fields& fields) {
    fields.Required("platformTemplates", platformTemplates);
    fields.Required("coinTemplate", coinTemplate);
    fields.Optional("powerupTemplate", powerupTemplate);
    fields.Optional("powerupSpawnLevel", powerupSpawnLevel);
    fields.Required("gifts", gifts);
    fields.Required("levelDistances", levelDistances);
    fields.Required("skyGradient", skyGradient);
    fields.Required("skyGradientMultiplier", skyGradientMultiplier);
    fields.Optional("skyHeightMultiplier", skyHeightMultiplier);
    fields.Optional("gridWidth", gridWidth);
    fields.Optional("gridHeight", gridHeight);
    fields.Required("platformWidth", platformWidth);
    fields.Required("platformSpacing", platformSpacing);
    fields.Optional("firstOffset", firstOffset);
    fields.Required("jumpSpeed", jumpSpeed);
    fields.Required("jumpHeight", jumpHeight);
    fields.Required("fallSpeed", fallSpeed);
    fields.Required("jumperCamOffset", jumperCamOffset);
    fields.Required("cameraMovementSmoothTime", cameraMovementSmoothTime);
    fields.Required("giftCollectedSound", giftCollectedSound);
    fields.Required("jumpSounds", jumpSounds);
}

void JumperPresetData::Validate() const {
    // The position in the list tells the kind of platform, so a missing or extra entry would
    // change what the others mean.
    if (platformTemplates.size() != JumperField::PLATFORM_TYPE_COUNT)
        throw ContentError("a jumper preset needs four platforms: plain, broken, collapsing and fake");
    // The rows still ahead must outnumber the longest skip: if 3 rows of 10 were not ahead, 7
    // would remain and a skip could be 6 at most.
    if (gridHeight - JumperField::ROWS_NOT_AHEAD <= JumperPowerUp::MAX_SKIP_DISTANCE)
        throw ContentError("gridHeight is too small for a power-up to find the row that it leads to");
    // The ground must lie within the first row's spacing, and the camera line above the next row: else the world
    // is shifted a row too late, and rows made after a shift no longer line up with the others.
    if (firstOffset < 0 || firstOffset >= platformSpacing)
        throw ContentError("firstOffset must be at least 0 and less than platformSpacing");
    // With a spacing of 2 and a ground at 0.5, a camera offset of 1 gives 1.5 and is refused,
    // while 1.5 gives 2 and passes.
    if (firstOffset + jumperCamOffset < platformSpacing)
        throw ContentError("firstOffset + jumperCamOffset must be at least platformSpacing");
    // The empty test must come first, as an empty list has no minimum. With a ring of 10, the
    // shortest distance allowed is 7.
    if (levelDistances.empty() || std::ranges::min(levelDistances) < gridHeight - 3)
        throw ContentError("levelDistances needs entries, each at least gridHeight - 3");
    if (jumpSounds.empty()) throw ContentError("jumpSounds is empty");
}

const JumperGift& JumperPresetData::GetGift(JumperGiftType giftType) const {
    // If a prize is listed twice, the first entry wins. The caller gets a reference into gifts,
    // which holds only as long as the preset and its list do.
    const auto found = std::ranges::find(gifts, giftType, &JumperGift::giftType);
    if (found == gifts.end()) throw ContentError(fmt::format("the jumper preset has no {}", EnumName(giftType)));
    return *found;
}

int JumperPresetData::LevelDistance(int level) const {
    // With distances 30, 60 and 90, level 1 gives 60, level 5 gives 90 and level -1 gives 30. The
    // list must not be empty, which Validate ensures.
    return levelDistances[Clamp(level, 0, static_cast<int>(levelDistances.size()) - 1)];
}

}  // namespace game::inline minigames
