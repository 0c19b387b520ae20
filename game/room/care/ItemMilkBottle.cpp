/*
 * Takes a bottle through hidden, delayed and shown, and feeds the baby that it is held to.
 * ShowWithDelay starts a wait that Tick times and ends with Show; a saved flag makes the first
 * entrance differ from later ones. During a drag, DraggingUpdate feeds after a short hold, through
 * the same TryConsume that serves letting go.
 */
#include "game/room/care/ItemMilkBottle.h"

#include "engine/core/Time.h"
#include "game/frame/audio/SoundController.h"
#include "sdk/core/SavedData.h"

namespace game::inline room {

namespace {

constexpr std::string_view INTRODUCED_KEY = "Tutorial_show_milk_bottle";
constexpr float HOLD_TIME = 0.5f;

bool IsIntroduced() {
    return SavedData::GetInt(INTRODUCED_KEY) != 0;
}

}  // namespace

void ItemMilkBottle::Describe(Fields& fields) {
    ItemBehaviour::Describe(fields);
    fields.Optional("tagFilter", tagFilter);
    fields.Required("animator", animator);
    fields.Required("attentionAnim", attentionAnim);
    fields.Optional("delay", delay);
}

void ItemMilkBottle::OnCreated() {
    // The state starts as Hide, so this hides the bottle unless Show or ShowWithDelay has already
    // been called.
    if (showState == ShowState::Hide) Hide();
}

void ItemMilkBottle::Tick() {
    if (showState == ShowState::Delay) {
        delayTimer += Time::Delta();
        if (delayTimer >= delay) Show();
    }
    ItemBehaviour::Tick();
}

void ItemMilkBottle::OnTouch(const SharedTouch& touch) {
    if (!IsShown()) return;
    animator->Stop();
    holdTimer = 0;
    ItemBehaviour::OnTouch(touch);
}

void ItemMilkBottle::PlayAttentionEffect() {
    ItemBehaviour::PlayAttentionEffect();
    animator->Play(attentionAnim);
}

void ItemMilkBottle::Show() {
    if (IsShown()) return;
    showState = ShowState::Show;
    img->SetEnabled(true);
    ShowFurniture(true);
    if (IsIntroduced()) {
        SoundController::PlaySound(Sounds::BoxOpen);
        PopIn();
    } else {
        PlayAttentionEffect();
        // Set after the branch has read it: the first show beckons, and later ones come with the
        // sound and the pop-in, without a delay.
        SavedData::SetInt(INTRODUCED_KEY, 1);
    }
}

void ItemMilkBottle::ShowWithDelay() {
    if (IsIntroduced()) return Show();
    showState = ShowState::Delay;
}

void ItemMilkBottle::Hide() {
    CancelInteraction();
    showState = ShowState::Hide;
    img->SetEnabled(false);
    ShowFurniture(false);
}

void ItemMilkBottle::DraggingUpdate() {
    ItemBehaviour::DraggingUpdate();
    // The hold has to be unbroken: after 0.4 seconds over the baby, one frame beside it starts the
    // count at 0 again.
    holdTimer = TryGetBehaviour(tagFilter, true) ? holdTimer + Time::Delta() : 0;
    if (holdTimer >= HOLD_TIME) TryConsume();
}

bool ItemMilkBottle::TryConsume() {
    IRoomCharacter* const baby = TryGetBehaviour(tagFilter, true);
    if (!baby || !baby->CanEat()) return false;
    baby->Eat(FoodType::Default);
    return true;
}

}  // namespace game::inline room
