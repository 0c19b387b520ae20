/*
 * Starts and ends a run: a JumperLevel is chosen, the field is built for it, and the climb goes on
 * until the prize is taken or the creature falls. Both endings go through Failed, which halts play
 * and calls EndGame after a pause. Failed acts only on a running game, while Restart and ExitGame
 * both move jumperState to Exit, so whichever comes first blocks the other. ExitGame also lowers
 * the portal's level and clears the tune flag; Restart leaves both as they are.
 */
#include "game/minigames/jumper/JumperControllerV2.h"

#include "engine/core/Time.h"
#include "game/economy/portal/PortalData.h"
#include "game/frame/audio/MusicController.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/progress/TempDataManager.h"
#include "game/minigames/jumper/JumperAnimalController.h"
#include "game/minigames/jumper/JumperPresetController.h"
#include "game/minigames/jumper/scenery/BackgroundChunk.h"
#include "game/minigames/jumper/ui/JumperUIController.h"
#include "game/ui/FadeController.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/layout/DimensionsChangeListener.h"

namespace game::inline minigames {

namespace {

/// From the end of a run to its popup. A prize in the portal's world is celebrated for longer.
constexpr float GAME_OVER_TIME = 2;
constexpr float GAME_OVER_PORTAL_TIME = 3;
constexpr float EGG_MARKER_OFFSET = 45;
constexpr Vec3 GIFT_FX_OFFSET{0, 0, 0.1f};
constexpr int LOWEST_PORTAL_LEVEL = 1;

}  // namespace

void JumperControllerV2::Describe(Fields& fields) {
    BaseMinigameController::Describe(fields);
    fields.Required("presetController", presetController);
    fields.Required("animalController", animalController);
    fields.Required("uiController", uiController);
    fields.Required("gridPlatformParent", gridPlatformParent);
    fields.Required("gameCamera", gameCamera);
    fields.Required("customSource", customSource);
    fields.Required("clipCoin", clipCoin);
    fields.MethodWith<int>("GoInADirection", [this](int dir) { GoInADirection(dir); });
    fields.MethodWith<int>("AddProgress", [this](int rows) { AddProgress(rows); });
    // This runs the real ending: the prize is saved and the run counts as won.
    fields.Method("DebugEndLevel", [this] { TakeGift(); });
}

const JumperPresetData& JumperControllerV2::Preset() const {
    return presetController->CurrentPreset();
}

void JumperControllerV2::OnActivated() {
    ListenWhileActive(DimensionsChangeListener::OnDimensionsChanged(), [this] { RefreshJumper(); });
}

// The order matters: the level picks the music, the assets and the field, so it is chosen first.
// The field is empty until it is built here, and AddProgress and GenerateRewardData read it
// without a check.
void JumperControllerV2::OnStarted() {
    BaseMinigameController::OnStarted();
    AnalyticsTracker::TrackSceneVisit(EnumName(scene));

    level = JumperLevel::Choose(presetController->PresetType(), Preset());
    MusicController::PlaySoundtrack(level.isPortal ? Track::Portal : Track::Jumper);
    UpdateAssets();
    field.emplace(Preset(), level, *gridPlatformParent,
                  [this](const JumperPlatformV2& platform) { return OnPlatformCollapse(platform); });

    animalController->SetPosition(JumpEnd());
    // The camera starts at its resting height above the creature, not at the scene's own height:
    // with the creature at 0.5 and an offset of 2, it starts at 2.5.
    jumperY = animalController->Position().y + Preset().jumperCamOffset;
    gameCamera->Owner().SetY(jumperY);
    PointOutNextStep();
    ShowHowToPlay();
    FadeController::FadeOut();
}

void JumperControllerV2::UpdateAssets() {
    const UnicornTypes selected = TempDataManager::Get().selectedAnimalForJumper;
    // The selected animal counts only in the portal's world; a run elsewhere, or one with nothing
    // selected, uses SmallBlue.
    playerVivlet = level.isPortal && selected != UnicornTypes::None ? selected : UnicornTypes::SmallBlue;
    animalController->Init(playerVivlet);
    animalController->PlayAnimation(VivletAnimation::BodyIdle01, Playback::Loop, Direction::Neutral);

    // Until this call CurrentGift gives the default prize, so it must come before TakeGift needs
    // the effect.
    presetController->Init(level.giftType);
    // The cast keeps the fraction: a prize on row 30 of 120 gives 0.25, where whole numbers would
    // give 0.
    uiController->ProgressBar().SetUpProgressUI(static_cast<float>(level.topRow) / level.lastDistance,
                                                level.giftType == JumperGiftType::PortalEgg ? EGG_MARKER_OFFSET : 0);
    for (BackgroundChunk* chunk : Object::FindComponents<BackgroundChunk>()) {
        // The chunks get the same distance as a world shift, one ring of rows.
        chunk->Init(*gameCamera, Preset().RepositionDistance());
        chunkList.emplace_back(chunk);
    }
}

void JumperControllerV2::AddProgress(int rows) {
    // A whole ring of rows must remain below the prize or on its row. With a ring of 10 and the
    // prize on row 120, a score of 95 can take 10 more rows (115) but not 20 (125), and then
    // nothing changes.
    if (field->Score() + rows + Preset().gridHeight > level.topRow) return;
    field->AddProgress(rows);
    // Only whole rings count as world shifts: 25 rows with a ring of 10 add 2.
    chunkIndex += rows / Preset().gridHeight;
    UpdateBackgroundChunkIndex();
    FollowClimb();
}

void JumperControllerV2::TakeGift() {
    // Without this check a second call could save the prize twice. The state is left for Failed to
    // change, since Failed ignores a run that is no longer running.
    if (!IsRunning()) return;
    level.AddGift();
    uiController->ProgressBar().SetGiftboxVisibility(false);
    SoundController::PlaySound(Sounds::BoxOpen);
    Instantiate(presetController->CurrentGift().templateFX, animalController->Position() + GIFT_FX_OFFSET,
                gridPlatformParent.Get());
    Failed(/*isFalling=*/false);
}

// Ends the run both ways: with isFalling false, the prize was taken and the run is won.
void JumperControllerV2::Failed(bool isFalling) {
    if (!IsRunning()) return;
    jumperState = JumperState::Failed;
    StopAllTasks();
    LeavePlatform();
    uiController->SetControlsVisible(false);
    fell = isFalling;
    if (fell) {
        // A run can fall again after PartialRestart, so speed left from an earlier fall must not
        // carry over.
        velocityFall = 0;
        animalController->PlayAnimation(VivletAnimation::BodyPickUp, Playback::Loop, Direction::Neutral);
        SoundController::PlaySound(Sounds::JumperFallDown);
    }
    // Only a prize in the portal's world waits 3; a fall there waits 2, as does either ending
    // elsewhere. The callback reads fell and the level when it fires, not now.
    After(level.isPortal && !fell ? GAME_OVER_PORTAL_TIME : GAME_OVER_TIME, [this] { EndGame(!fell, level.number); });
}

void JumperControllerV2::WinEndGame(int levelNumber) {
    SoundController::PlaySound(Sounds::JumperWin);
    jumperState = JumperState::Win;
    BaseMinigameController::WinEndGame(levelNumber);
}

RewardData JumperControllerV2::GenerateRewardData() {
    const int score = field->Score();
    // The record is raised before the reward is built, so a score of 42 against a record of 40
    // reports 42 as both score and highscore.
    if (score > PlayerDataManager::JumperHighScore()) PlayerDataManager::SetJumperHighScore(score);
    AnalyticsTracker::TrackCoinsEarned(EnumName(scene), coinsCollected);
    return {.score = score,
            .highscore = PlayerDataManager::JumperHighScore(),
            .coinsCollected = coinsCollected,
            .skinName = playerVivlet};
}

bool JumperControllerV2::ShouldTrackContinueToPlayAnalytics() const {
    // Leaves runs for a toy or a tune outside the portal, and those only while progress is
    // enabled.
    return !uiController->IsProgressDisabled() && !level.isPortal && !level.isCustom;
}

bool JumperControllerV2::AllowsRestart() const {
    return !level.isPortal || uiController->IsProgressDisabled() ||
           PlayerDataManager::PortalState() != PortalStates::SpawnEgg;
}

void JumperControllerV2::Restart() {
    // The exchange marks the exit and tests for an earlier one in a single step, so a second tap
    // starts no second fade.
    if (std::exchange(jumperState, JumperState::Exit) == JumperState::Exit) return;
    // The fade may outlast this component, so the callback holds a handle and checks it before
    // use.
    FadeController::FadeIn([self = Handle(this)] {
        if (self) self->ReloadScene();
    });
}

void JumperControllerV2::ExitGame() {
    if (std::exchange(jumperState, JumperState::Exit) == JumperState::Exit) return;
    StopAllTasks();
    UpdatePortalGameData();
    // JumperLevel::Choose tests this flag first; left set, it would make the next run one for a
    // tune too.
    TempDataManager::Get().collectingTunesInMinigame = false;
    SoundController::PlaySound(Sounds::ButtonClick);
    FadeController::FadeIn([self = Handle(this)] {
        if (self) self->GoToRoom();
    });
}

/// Every exit, even with the prize, makes the portal's level easier.
void JumperControllerV2::UpdatePortalGameData() const {
    const PortalStates state = PlayerDataManager::PortalState();
    // SpawnTune also counts runs outside the portal. A tune won there has already moved the state
    // to SpawnCoins, so that exit leaves the level alone.
    if (level.isPortal || state == PortalStates::SpawnTune) {
        const int lowered =
            PlayerDataManager::PortalMinigameLevel() - PortalData::Get().jumperDifficultyDecreasePerLose;
        // The floor holds for large steps: level 3 lowered by 5 gives -2, which is saved as 1.
        PlayerDataManager::SetPortalMinigameLevel(std::max(lowered, LOWEST_PORTAL_LEVEL));
    }
    // The state already includes this run's prize: an egg has set SpawnTune, so the portal closes,
    // while a tune has set SpawnCoins, so it stays open.
    if (level.isPortal && state != PortalStates::SpawnCoins) TempDataManager::Get().closePortal = true;
}

void JumperControllerV2::OnDestroyed() {
    // Reported on destruction, so a run left by a restart counts as well as one left for the room.
    AnalyticsTracker::RegisterCPM(scene, coinsCollected);
    AnalyticsTracker::RegisterTimeSpentInScene(scene, static_cast<int>(Time::Now() - startTime));
    BaseMinigameController::OnDestroyed();
}

}  // namespace game::inline minigames
