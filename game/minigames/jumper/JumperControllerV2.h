#pragma once

#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "game/frame/activities/BaseMinigameController.h"
#include "game/minigames/jumper/field/JumperField.h"

namespace game::inline minigames {

class BackgroundChunk;
class JumperAnimalController;
class JumperPowerUpGuitar;
class JumperPresetController;
class JumperUIController;

enum class JumperState {
    Gameplay,
    UsingGuitar,
    /// The run is over, by a fall or with the prize, and its popup is still to come.
    Failed,
    Win,
    Exit,
};

/// A run of the jumper: each tap sends the creature one row up and one column to that side, until it reaches the
/// prize or falls. JumperControllerV2.cpp holds the run's start and end, JumperClimb.cpp all that moves.
class JumperControllerV2 final : public BaseMinigameController {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnStarted() override;
    void Tick() override;
    void LateTick() override;
    void OnDestroyed() override;

    /// Jumps to the left (-1) or the right (1). In the second half of a jump it is kept for the landing.
    void GoInADirection(int dir);
    /// For developers: counts rows as climbed, unless that would pass the prize.
    void AddProgress(int rows);
    /// For developers too, as "DebugEndLevel".
    void TakeGift();

    /// Bounces the creature back onto the path, in the row where it fell or the first above with a plain platform.
    void PartialRestart() override;
    void Restart() override;
    void ExitGame() override;
    /// The portal's egg cannot be tried for again without the cooldown.
    bool AllowsRestart() const override;

    const JumperLevel& Level() const { return level; }
    const JumperField& Field() const { return *field; }
    JumperState State() const { return jumperState; }
    bool IsStanding() const { return jumperState == JumperState::Gameplay && !jump; }
    /// The cell that the creature stands in, or is bound for.
    int Row() const { return animalY; }
    int Column() const { return animalX; }

private:
    struct Jump {
        Vec3 start;
        float height = 0;
        /// Both are counted in ordinary jumps.
        float duration = 1;
        float timer = 0;
    };

    int GetLevel() const override { return level.number + 1; }
    bool ShouldTrackContinueToPlayAnalytics() const override;
    void WinEndGame(int levelNumber) override;
    RewardData GenerateRewardData() override;

    const JumperPresetData& Preset() const;
    bool IsRunning() const { return jumperState == JumperState::Gameplay || jumperState == JumperState::UsingGuitar; }
    void UpdateAssets();
    void Failed(bool isFalling);
    void UpdatePortalGameData() const;

    void CheckForTouchInput();
    /// Where a jump into the creature's cell ends.
    Vec3 JumpEnd() const;
    void StartJump(Jump newJump);
    void LeavePlatform();
    void StepJump();
    void FollowClimb();
    void OnJumpEnd();
    void StandOn(JumperPlatformV2& platform);
    void PointOutNextStep() const;
    /// Before the first jump the way to play is shown, on the side of the next good step.
    void ShowHowToPlay();
    bool OnPlatformCollapse(const JumperPlatformV2& platform);
    void StepFall();

    void UsePowerUp(JumperPowerUp& powerUp);
    /// Moves the creature's cell up the path, from its row, to the first platform that is good to come down on.
    void FindLanding(const std::function<bool(const JumperPlatformV2&)>& isGood);
    Task DoRocketJump(Handle<JumperPowerUpGuitar> guitar);

    void FollowWithCamera();
    void RepositionUpdate();
    void UpdateBackgroundChunkIndex() const;
    void RefreshJumper();

    Handle<JumperPresetController> presetController;
    Handle<JumperAnimalController> animalController;
    Handle<JumperUIController> uiController;
    Handle<Object> gridPlatformParent;
    Handle<Camera> gameCamera;
    std::vector<Handle<BackgroundChunk>> chunkList;
    Handle<AudioSource> customSource;
    Asset<AudioClip> clipCoin;

    JumperLevel level;
    std::optional<JumperField> field;
    JumperState jumperState = JumperState::Gameplay;
    int animalX = JumperField::CENTER_COLUMN;
    int animalY = 0;
    Handle<JumperPlatformV2> currentPlatform;
    std::optional<Jump> jump;
    int queuedInput = 0;
    bool fell = false;
    float velocityFall = 0;
    /// The highest that the camera has been asked to go.
    float jumperY = 0;
    float cameraVelocity = 0;
    /// The number of world shifts.
    int chunkIndex = 0;
};

}  // namespace game::inline minigames
