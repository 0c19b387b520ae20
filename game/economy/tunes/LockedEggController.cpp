/*
 * Dresses the egg's rig in a skin joined from the animal's own and a lock, passes taps on to
 * listeners, and shows a thought bubble at random intervals. The taps and the timed loop share one
 * bubble and one hide timer.
 */
#include "game/economy/tunes/LockedEggController.h"

#include "engine/core/Random.h"
#include "game/economy/portal/PortalData.h"
#include "game/frame/audio/SoundController.h"

namespace game::inline economy {
namespace {

constexpr Vec2 TIME_BETWEEN_THOUGHTS{4, 12};
constexpr float THOUGHT_TIME = 2;

}  // namespace

void LockedEggController::Describe(Fields& fields) {
    LockedWithTunes::Describe(fields);
    fields.Required("skeletonAnimation", skeletonAnimation);
    fields.Required("priceTag", priceTag);
    fields.Required("mindBubble", mindBubble);
    fields.Required("appearFx", appearFx);
    fields.Required("spawnTunesFx", spawnTunesFx);
}

void LockedEggController::Validate() {
    // The skin is thrown away here: building it is the test, since a missing layer throws.
    LockedSkin();
}

void LockedEggController::OnStarted() {
    mindBubble->SetParentTouchable(this);
    skeletonAnimation->GetSkeleton().SetSkin(LockedSkin());
    // The reset follows the new skin, so that the slots take their setup attachments from it.
    skeletonAnimation->GetSkeleton().ResetSlotsToSetupPose();
    Start(ThinkNowAndThen());
}

SkinPtr LockedEggController::LockedSkin() const {
    const auto skin = std::make_shared<Skin>("Locked egg skin");
    for (const std::string& name : {AnimalData::GetUnicornSkinNameByType(PortalData::SpawnEgg(), false), {"eggLock"}}) {
        const SkinPtr layer = skeletonAnimation->Data().FindSkin(name);
        if (!layer) throw ContentError(fmt::format("the egg's rig has no skin '{}'", name));
        skin->Add(*layer);
    }
    return skin;
}

void LockedEggController::OnTouch(const SharedTouch&) {
    OnTouched.Raise();
    TryShowBubble();
}

void LockedEggController::ShowAppearEffects() {
    appearFx->SetActive(true);
    SoundController::PlaySound(Sounds::AnimalEggAppear);
}

Task LockedEggController::ThinkNowAndThen() {
    while (true) {
        co_await Seconds(Random::Cosmetic().Range(TIME_BETWEEN_THOUGHTS.x, TIME_BETWEEN_THOUGHTS.y));
        TryShowBubble();
    }
}

void LockedEggController::TryShowBubble() {
    // The old timer must go first, or it would hide the new bubble early: shown at 0 and again at
    // 1.5 seconds, the bubble would vanish at 2 instead of 3.5.
    hideTimer.Stop();
    mindBubble->Show(MindBubbleState::BabyEat);
    hideTimer = After(THOUGHT_TIME, [this] { mindBubble->Hide(); });
}

}  // namespace game::inline economy
