/*
 * Takes a coin from its throw to its payment. InitCoin counts its worth among the unsaved coins,
 * and landing on an object tagged "Bottom" stops it and starts its wait. A touch or the end of the
 * wait leads to Collect, which only destroys it. The payment itself is in OnDestroyed, so every
 * way of removing the coin goes through it.
 */
#include "game/frame/scenery/WorldCoin.h"

#include "engine/core/App.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/rig/Animator.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/camera/CameraMovement.h"
#include "game/frame/colliders/ScaleByZ.h"
#include "game/frame/rooms/World.h"
#include "game/ui/popups/PopupsManager.h"

namespace game::inline frame {

namespace {

constexpr Vec2 WAIT_SECONDS{1, 5};
constexpr float PICK_UP_VOLUME = 0.8f;

}  // namespace

void WorldCoin::Describe(Fields& fields) {
    fields.Required("rb", rb);
    fields.Required("scaler", scaler);
}

void WorldCoin::InitCoin(int value) {
    coinAmount = value;
    // OnDestroyed takes the same amount out again, so coinAmount must not change in between.
    CoinsBar::AddNotSavedCoins(coinAmount);
    // So that a shower of coins does not spin in step.
    if (auto* spin = Owner().GetComponentInChildren<Animator>()) spin->speed = Random::Cosmetic().Range(0.7f, 1.4f);
    rb->AddForce({Random::Range(-10.f, 10.f), Random::Range(1.f, 10.f), Random::Range(-1.f, 5.f)}, ForceMode::Impulse);
}

void WorldCoin::OnContactBegin(const Contact& contact) {
    if (!contact.other.Owner().HasTag("Bottom")) return;
    // A kinematic body no longer answers to forces or gravity, so the coin rests where it landed.
    rb->SetKinematic(true);
    scaler->SetEnabled(false);
    SaveCoinData();
}

void WorldCoin::SaveCoinData() {
    timer = Random::Range(WAIT_SECONDS);
    canTouch = true;
}

void WorldCoin::Tick() {
    // The wait stands still while the camera follows something or a popup is open. A touch is not
    // held back by either.
    if (!canTouch || CameraMovement::IsFollowing() || PopupsManager::HasActivePopup()) return;
    timer -= Time::Delta();
    if (timer <= 0) Collect(false);
}

void WorldCoin::OnTouch(const SharedTouch&) {
    if (canTouch) Collect(true);
}

void WorldCoin::Collect(bool playSound) {
    // A touch and the end of the wait can fall in one frame, and the second must not repeat the
    // sound and the effect.
    if (Owner().IsDoomed()) return;
    if (playSound) SoundController::PlaySound(Sounds::CoinPickUp, PICK_UP_VOLUME);
    if (const auto world = World::Instance(); world && world->poofFX) Instantiate(world->poofFX, Owner().Position());
    Owner().Destroy();
}

void WorldCoin::OnDestroyed() {
    // When the app quits, the amount stays among the unsaved coins and nothing is paid here.
    if (App::IsQuitting()) return;
    // The worth moves from the unsaved count to the real one, so it is not left standing in both.
    CoinsBar::RemoveNotSavedCoins(coinAmount);
    CoinsBar::AddCoins(coinAmount, Owner().Position());
    BaseRoomController::AddEarnedCoins(coinAmount);
}

}  // namespace game::inline frame
