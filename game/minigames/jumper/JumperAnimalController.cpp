/*
 * Picks the puppet whose category fits a kind, dresses it, and passes clips on to it. `Init` has
 * to come first, since it sets `currentAnimations`, which the other methods check. Bobbing moves
 * the puppet's object inside the controller's, so the jump code can position the controller
 * independently.
 */
#include "game/minigames/jumper/JumperAnimalController.h"

#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "game/looks/skins/UnicornSkinController.h"

namespace game::inline minigames {

namespace {

// The side multiplies only the width: for -1 the puppet goes to (-0.2, 0.5), for 1 to (0.2, 0.5).
constexpr Vec2 BOB_REACH{0.2f, 0.5f};
/// Up, and as long again back down.
constexpr float BOB_TIME = 0.18f;

}  // namespace

void JumperAnimalController::Describe(Fields& fields) {
    fields.Required("unicorns", unicorns);
    fields.Optional("loadClothes", loadClothes);
}

void JumperAnimalController::Init(UnicornTypes unicornType) {
    unicornCategory = AnimalData::GetUnicornCategoryFromUnicornType(unicornType);
    for (const auto& [category, animations] : unicorns) {
        animations->Owner().SetActive(category == unicornCategory);
        if (category == unicornCategory) currentAnimations = animations;
    }
    if (!currentAnimations) return Log::Error("Animations for {} weren't found.", EnumName(unicornCategory));

    currentAnimations->Init();
    currentAnimations->TryPlayCustomAnimation(unicornType);
    currentAnimations->InitParticles(unicornType);
    if (!loadClothes) {
        currentAnimations->SetSkinName(AnimalData::GetUnicornSkinNameByType(unicornType, true));
    } else if (auto* skin = currentAnimations->GetComponent<UnicornSkinController>()) {
        // Uses up the automatic loading now, so that it cannot run at the start and replace the
        // kind chosen here.
        skin->Initialize();
        skin->SetSkinWithClothes(unicornType);
    }
}

void JumperAnimalController::PlayAnimation(VivletAnimation anim, Playback playback, Direction direction) {
    if (!currentAnimations) return;
    currentAnimations->PlayAnimation(anim, playback, direction);
    if (unicornCategory == UnicornCategory::Flying)
        currentAnimations->PlayAnimation(VivletAnimation::WingIdle, playback, direction);
}

void JumperAnimalController::PlayAnimation(VivletAnimation anim, AnimationCallback callback) {
    // Without a puppet the callback is dropped and never runs.
    if (currentAnimations) currentAnimations->PlayAnimation(anim, AnimationTrack::Body, std::move(callback));
}

void JumperAnimalController::Bob(int side) {
    if (!currentAnimations) return;
    // The tween returns to where it began, so it must begin at the origin. A second bob started at
    // height 0.3 would otherwise leave the puppet hanging there.
    StopBobbing();
    Tween::MoveLocal(currentAnimations->Owner(), Vec3(BOB_REACH * Vec2(static_cast<float>(side), 1), 0), BOB_TIME)
        .Ease(Ease::OutQuad)
        .PingPong(1);
}

void JumperAnimalController::StopBobbing() {
    if (!currentAnimations) return;
    // Cancelled before the reset, or a running tween would move the puppet off the origin again.
    Tween::CancelAll(currentAnimations->Owner());
    currentAnimations->Owner().SetLocalPosition(Vec3(0));
}

}  // namespace game::inline minigames
