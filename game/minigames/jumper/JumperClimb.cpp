/*
 * Moves the creature up the field, one jump at a time, with the camera behind it. The cell
 * (`animalX`, `animalY`) is the goal, set at take-off, and the position follows it along an arc.
 * `OnJumpEnd` then looks at what is in that cell and makes the creature stand, fall or use a
 * power-up. `Tick` drives jumps only in `Gameplay`; a guitar ride is a coroutine that takes over
 * in `UsingGuitar` and ends in an ordinary jump, while a fall runs in `Failed` until
 * `PartialRestart`.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/utils/MathHelper.h"
#include "game/minigames/jumper/JumperAnimalController.h"
#include "game/minigames/jumper/JumperControllerV2.h"
#include "game/minigames/jumper/JumperPresetController.h"
#include "game/minigames/jumper/field/JumperPowerUp.h"
#include "game/minigames/jumper/scenery/BackgroundChunk.h"
#include "game/minigames/jumper/ui/JumperUIController.h"

namespace game::inline minigames {

namespace {

constexpr float GRAVITY = -8;
/// A fall ends here, well out of sight.
constexpr float BOTTOM_BOUND = -25;
/// In canvas units a second.
constexpr float PROGRESS_MARKER_SPEED = 100;
/// A continued run starts with a jump from this far below the place of the fall.
constexpr float COMEBACK_DEPTH = 3;

/// The guitar makes for a point above the platform, and the creature hops off just before it gets there.
constexpr float GUITAR_CLEARANCE = 2.5f;
// Measured on the eased progress, not on time: with `InOutSine`, 0.94 is reached after about 84%
// of the duration.
constexpr float GUITAR_HOP_PROGRESS = 0.94f;
// A share of the preset's jump height, not a distance.
constexpr float GUITAR_HOP_HEIGHT = 0.6f;

// A jump straight up counts as left.
Direction Facing(Vec3 from, Vec3 to) {
    return to.x > from.x ? Direction::Right : Direction::Left;
}

}  // namespace

void JumperControllerV2::Tick() {
    if (jumperState == JumperState::Failed && fell) StepFall();
    if (jumperState != JumperState::Gameplay) return;
    // Comes first, so that the jump and the camera work in the shifted coordinates for the rest of
    // the frame.
    RepositionUpdate();
    if (jump) {
        StepJump();
    } else if (queuedInput != 0) {
        // Reached only when no jump is running, so a press kept during a flight takes effect in a
        // frame after the landing.
        GoInADirection(std::exchange(queuedInput, 0));
    }
    CheckForTouchInput();
    FollowWithCamera();
}

void JumperControllerV2::LateTick() {
    presetController->UpdateSky(*gameCamera, chunkIndex);
}

void JumperControllerV2::CheckForTouchInput() {
    for (const Touch& touch : Input::Touches()) {
        // A finger on the back button, the coins or a popup must not send the creature into a gap.
        if (touch.phase != TouchPhase::Began || Pointers::IsOverUI(touch.position)) continue;
        // The side is judged from the creature's column, not from the middle of the screen. In
        // flight that is already the column it is heading for.
        const int side = gameCamera->ScreenToWorld(touch.position).x > field->GetXPosInGrid(animalX) ? 1 : -1;
        uiController->PressJumpButton(side);
        GoInADirection(side);
    }
}

void JumperControllerV2::GoInADirection(int dir) {
    if (jumperState != JumperState::Gameplay) return;
    if (jump) {
        // A press in the first half of a flight is dropped, and one in the second half waits for
        // the landing. With a duration of 1, a press at 0.4 is lost and one at 0.6 is kept; a
        // later press replaces it.
        if (jump->timer > jump->duration / 2) queuedInput = dir;
        return;
    }
    // Only the edges of the grid stop a jump; a cell without a platform does not. In a grid 4
    // wide, a step right from column 3 is ignored.
    if (animalX + dir < 0 || animalX + dir >= Preset().gridWidth) return;

    // The cell changes before `StartJump`, which already asks `JumpEnd` which way to face.
    animalX += dir;
    ++animalY;
    uiController->TryRemoveStartText();
    uiController->HideStartHint();
    animalController->StopBobbing();
    SoundController::PlaySound(Random::Cosmetic().Pick(Preset().jumpSounds));
    StartJump({.start = animalController->Position(), .height = Preset().jumpHeight});
}

// Worked out anew at each call rather than stored with the jump, so the goal follows the field
// when its rows shift or its columns move. A platform with a power-up gives its own landing point.
Vec3 JumperControllerV2::JumpEnd() const {
    const JumperPlatformV2* platform = field->At(animalY, animalX);
    const Vec2 place = platform && platform->powerUp ? Vec2(platform->powerUp->AnimalJumpPos())
                                                     : Vec2(field->GetXPosInGrid(animalX), field->RowHeight(animalY));
    return {place, animalController->Position().z};
}

void JumperControllerV2::StartJump(Jump newJump) {
    LeavePlatform();
    jump = newJump;
    // A press meant for the previous flight must not steer the creature after this one.
    queuedInput = 0;
    animalController->SetPosition(jump->start);
    animalController->PlayAnimation(VivletAnimation::BodyInTheAir, Playback::Loop, Facing(jump->start, JumpEnd()));
}

void JumperControllerV2::LeavePlatform() {
    if (currentPlatform) currentPlatform->hasAnimal = false;
    currentPlatform = nullptr;
    uiController->HideNextStep();
}

void JumperControllerV2::StepJump() {
    jump->timer += Time::Delta() * Preset().jumpSpeed;
    const float progress = Clamp01(jump->timer / jump->duration);
    animalController->SetPosition(MathHelper::Parabola(jump->start, JumpEnd(), jump->height, progress));
    FollowClimb();
    // `Clamp01` gives exactly 1 once the time is up, so the equality holds. Landing resets or
    // replaces the jump, so nothing after this may rely on it.
    if (progress == 1) OnJumpEnd();
}

/// A new row takes the place of the lowest, so a long flight gets its rows one by one, as it leaves the old ones
/// behind.
void JumperControllerV2::FollowClimb() {
    const int followed = field->FollowedRow();
    // Takes at most one row per call, and only when the creature has reached the height of the row
    // followed so far.
    if (followed < animalY && animalController->Position().y >= field->RowHeight(followed)) field->Follow(followed + 1);
    uiController->ProgressBar().UpdateAnimalPosUI(static_cast<float>(field->Score()) / level.lastDistance,
                                                  PROGRESS_MARKER_SPEED * Time::Delta());
}

void JumperControllerV2::OnJumpEnd() {
    // Cleared first, because a power-up below may start a new jump, which a later reset would wipe
    // out.
    jump.reset();
    field->Follow(animalY);
    uiController->SetTextScore(field->Score());

    JumperPlatformV2* platform = field->At(animalY, animalX);
    if (!platform) return Failed(/*isFalling=*/true);
    platform->PlayLanding();
    // Checked before the fake test, so a platform with a power-up launches the creature in either
    // case.
    if (platform->powerUp) return UsePowerUp(*platform->powerUp);
    if (!platform->IsPlatformFake()) return StandOn(*platform);
    platform->Owner().Destroy();
    Failed(/*isFalling=*/true);
}

void JumperControllerV2::StandOn(JumperPlatformV2& platform) {
    currentPlatform = platform;
    platform.hasAnimal = true;
    animalController->PlayAnimation(VivletAnimation::BodySquat, [this] {
        // The squat may end after the creature has already left. Without this check the idle clip
        // would replace the one for the flight, the fall or the guitar.
        if (jump || fell || jumperState == JumperState::UsingGuitar) return;
        animalController->PlayAnimation(VivletAnimation::BodyIdle01, Playback::Loop, Direction::Neutral);
    });
    PointOutNextStep();

    if (platform.coin) {
        platform.coin->DestroyNow();
        ++coinsCollected;
        CoinsBar::AddCoins(1, animalController->Position());
        customSource->PlayOneShot(clipCoin);
    }
    if (platform.gift) {
        platform.gift->DestroyNow();
        TakeGift();
        SoundController::PlaySound(Sounds::AnimalYaaYY);
        SoundController::PlaySound(Preset().giftCollectedSound);
    }
}

void JumperControllerV2::PointOutNextStep() const {
    if (const JumperPlatformV2* next = field->BestStep(animalY, animalX))
        uiController->ShowNextStep(next->Owner().Position(), next->gift || next->powerUp);
}

void JumperControllerV2::ShowHowToPlay() {
    const JumperPlatformV2* next = field->BestStep(animalY, animalX);
    // Points right unless the best step lies to the left, and so also when there is no step to
    // suggest.
    const int side = next && next->Owner().Position().x < animalController->Position().x ? -1 : 1;
    // Captures the animal and the side rather than `this`, and tests the animal when called, as it
    // may be gone by then.
    uiController->ShowStartHint(side, [animal = animalController, side] {
        if (animal) animal->Bob(side);
    });
}

bool JumperControllerV2::OnPlatformCollapse(const JumperPlatformV2& platform) {
    // `LeavePlatform` clears `currentPlatform` at take-off, so a platform that collapses behind a
    // jumping creature does not end the run.
    if (&platform != currentPlatform.Get()) return false;
    Failed(/*isFalling=*/true);
    return true;
}

void JumperControllerV2::StepFall() {
    if (animalController->Position().y <= BOTTOM_BOUND) return;
    // Speed builds up frame by frame: from rest it is -8 after one second, and `fallSpeed` scales
    // only the distance moved.
    velocityFall += GRAVITY * Time::Delta();
    animalController->Owner().Translate({0, velocityFall * Preset().fallSpeed * Time::Delta(), 0});
}

void JumperControllerV2::PartialRestart() {
    BaseMinigameController::PartialRestart();
    if (jumperState != JumperState::Failed || !fell) return;
    // Taken before `FindLanding`, which changes the cell that `JumpEnd` reads. The creature thus
    // comes up from below the place where it fell, even if it lands higher.
    const Vec3 start = JumpEnd() - Vec3(0, COMEBACK_DEPTH, 0);
    FindLanding([this](const JumperPlatformV2& platform) {
        // A platform with a power-up will do only once the gift row has been made; until then the
        // search goes on to a plain one.
        return platform.powerUp ? field->IsGiftRowMade() : platform.IsPlain();
    });
    fell = false;
    jumperState = JumperState::Gameplay;
    uiController->SetControlsVisible(true);
    StartJump({.start = start, .height = Preset().jumpHeight});
}

/// This ends at the prize at the latest, which stands on a plain platform.
void JumperControllerV2::FindLanding(const std::function<bool(const JumperPlatformV2&)>& isGood) {
    while (!isGood(field->TrySetCorrectPlatformInRow(animalY))) {
        ++animalY;
        // The field is led only to a row this far below the landing. `FollowClimb` and `OnJumpEnd`
        // bring it the rest of the way during and after the flight.
        field->Follow(animalY - JumperPowerUp::MAX_SKIP_DISTANCE);
    }
    // The column belongs to the row, so it is read once the row is final.
    animalX = field->PathColumn(animalY);
}

void JumperControllerV2::UsePowerUp(JumperPowerUp& powerUp) {
    const PowerUpInfo info = powerUp.Info();
    powerUp.PlayEffects();
    // Gives the first row to consider, not always the last: from row 10 a skip of 15 starts the
    // search at row 25, which may go higher.
    animalY += info.powerupSkipDistance;
    if (auto* guitar = dynamic_cast<JumperPowerUpGuitar*>(&powerUp)) {
        // Accepts the first row, yet the call is still needed: it runs
        // `TrySetCorrectPlatformInRow` for that row and sets the column.
        FindLanding([](const JumperPlatformV2&) { return true; });
        Start(DoRocketJump(guitar));
    } else {
        FindLanding(&JumperPlatformV2::IsPlain);
        StartJump({animalController->Position(), info.powerupJumpHeight, info.powerupSkipDuration});
    }
}

Task JumperControllerV2::DoRocketJump(Handle<JumperPowerUpGuitar> guitar) {
    // Keeps `Tick` from moving the creature or the camera during the ride. `RepositionUpdate` does
    // not run either, so the heights remembered below stay valid.
    jumperState = JumperState::UsingGuitar;
    const Vec3 start = animalController->Position();
    const Vec3 target = JumpEnd();
    const float duration = guitar->Info().powerupSkipDuration;
    guitar->Owner().SetParent(&animalController->Owner());
    animalController->PlayAnimation(VivletAnimation::BodyInTheAirWithGuitar, Playback::Loop, Facing(start, target));

    const float cameraStart = gameCamera->Owner().Position().y;
    // The camera's goal is set to the end of the ride at once, so `FollowWithCamera` carries on
    // from there afterwards instead of turning back.
    jumperY = target.y + Preset().jumperCamOffset;
    for (float time = 0, progress = 0; progress < GUITAR_HOP_PROGRESS; time += Time::Delta()) {
        progress = Eased(Ease::InOutSine, Clamp01(time / duration));
        animalController->SetPosition(Lerp(start, target + Vec3(0, GUITAR_CLEARANCE, 0), progress));
        gameCamera->Owner().SetY(Lerp(cameraStart, jumperY, progress));
        FollowClimb();
        co_await NextFrame();
    }

    guitar->StopEffects();
    // Without this `Tick` would not step the closing hop. The hop heads for the cell chosen before
    // the ride, and its landing is handled like any other.
    jumperState = JumperState::Gameplay;
    StartJump({.start = animalController->Position(), .height = GUITAR_HOP_HEIGHT * Preset().jumpHeight});
}

void JumperControllerV2::FollowWithCamera() {
    // On its way down from a guitar the creature is still well above its row.
    const float height = std::min(animalController->Position().y, field->RowHeight(animalY) + Preset().jumpHeight / 4);
    // The goal only rises here, so the camera does not sink with the creature in the second half
    // of a jump.
    jumperY = std::max(jumperY, height + Preset().jumperCamOffset);
    Object& camera = gameCamera->Owner();
    camera.SetY(SmoothDamp(camera.Position().y, jumperY, cameraVelocity, Preset().cameraMovementSmoothTime));
}

/// Keeps coordinates small however high the creature climbs. Only the sky and the scenery know the true height.
void JumperControllerV2::RepositionUpdate() {
    const Vec3 down(0, -Preset().RepositionDistance(), 0);
    if (jumperY < Preset().RepositionDistance() || !field->IsDueForShift(animalY)) return;
    field->Shift();
    jumperY += down.y;
    gameCamera->Owner().Translate(down);
    animalController->Owner().Translate(down);
    // The start must move along with the creature, or the arc would stretch by the whole shift.
    // The end needs no change, as `JumpEnd` reads it from the shifted field.
    if (jump) jump->start += down;
    ++chunkIndex;
    UpdateBackgroundChunkIndex();
}

void JumperControllerV2::UpdateBackgroundChunkIndex() const {
    for (const Handle<BackgroundChunk>& chunk : chunkList) chunk->SetJumperChunkIndex(chunkIndex);
}

void JumperControllerV2::RefreshJumper() {
    if (!field) return;
    field->RefreshColumns();
    // Only a creature that is not jumping is placed by hand; in flight the next step heads for the
    // new column anyway.
    if (!jump) animalController->Owner().SetX(field->GetXPosInGrid(animalX));
    if (IsStanding()) PointOutNextStep();
}

}  // namespace game::inline minigames
