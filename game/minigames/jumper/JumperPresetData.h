#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/render/Material.h"
#include "game/Game.h"

namespace game::inline minigames {

/// What a run is played for. A `Gift` is the next toy, or coins once there are no more toys.
BOOST_DEFINE_ENUM_CLASS(JumperGiftType, Gift, PortalEgg, Tune)

struct JumperGift {
    void Describe(Fields& fields);

    JumperGiftType giftType = JumperGiftType::Gift;
    /// For the popups.
    Picture icon;
    float iconScaleMultiplier = 1;
    /// What stands on the top row, and what bursts out when it is taken.
    Template prize, templateFX;
};

/// All that tunes one of the jumper's worlds.
struct JumperPresetData {
    void Describe(Fields& fields);
    /// Throws if the numbers do not fit together.
    void Validate() const;

    /// Throws if this world has no such prize.
    const JumperGift& GetGift(JumperGiftType giftType) const;
    /// The prize's row. A level outside the table plays as the nearest one.
    int LevelDistance(int level) const;
    /// The row that fills the progress bar.
    int LastLevelDistance() const { return levelDistances.back(); }
    /// How far the world moves down in a shift: one whole ring of rows.
    float RepositionDistance() const { return gridHeight * platformSpacing; }

    /// In the order they are unlocked. The first is plain and solid; the last is fake, and never lies on the path.
    std::vector<Template> platformTemplates;
    Template coinTemplate;
    /// May be empty.
    Template powerupTemplate;
    int powerupSpawnLevel = 0;
    std::vector<JumperGift> gifts;
    std::vector<int> levelDistances;

    Gradient skyGradient;
    /// From a height to its place in the gradient.
    float skyGradientMultiplier = 0;
    /// How far beyond the view's edges the sky is sampled; 1 is at them.
    float skyHeightMultiplier = 1;

    /// Columns in a row, and rows in the ring.
    int gridWidth = 7, gridHeight = 10;
    float platformWidth = 0, platformSpacing = 0;
    /// The height of the ground.
    float firstOffset = 0;
    /// Ordinary jumps a second.
    float jumpSpeed = 1;
    float jumpHeight = 0;
    float fallSpeed = 1;
    /// How far above the creature the camera looks.
    float jumperCamOffset = 0;
    float cameraMovementSmoothTime = 0;

    Asset<AudioClip> giftCollectedSound;
    std::vector<Asset<AudioClip>> jumpSounds;
};

}  // namespace game::inline minigames
