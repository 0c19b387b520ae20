/*
 * Runs the hint bubble as a small state machine: it grows, stays, shrinks, and can wait out a
 * cooldown before it tries again. TryShowOrUpdateHint takes the best recipe from matchingData and
 * fills in the pictures; Tick moves the states on and hides a hint whose result the player has
 * come to own. The size is a product of two parts, scale for showing and hiding and fit for room
 * beside the HUD, so StandClearOfHud runs after the state switch and writes the final value.
 */
#include "game/economy/matching/PopupMatchingHint.h"

#include "engine/core/Time.h"
#include "game/creatures/staging/MergeHintAnimal.h"
#include "game/economy/UnicornSpawnData.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/frame/rooms/BaseRoomController.h"
#include "game/frame/rooms/RoomUIManager.h"

namespace game::inline economy {

namespace {

/// Screen pixels kept between the bubble and the HUD.
constexpr float HUD_GAP = 12;
constexpr float FOLD_TIME = 0.1f;

}  // namespace

void PopupMatchingHint::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields.Required("suggestedAnimals", suggestedAnimals);
    fields.Required("animalPictures", animalPictures);
    fields.Required("resultPicture", resultPicture);
    fields.Required("eggSpriteSize", eggSpriteSize);
    fields.Required("animalSpriteSize", animalSpriteSize);
    fields.Optional("reach", reach);
}

void PopupMatchingHint::OnCreated() {
    bubble = Owner().GetComponent<Sprite>();
    // Read before anything slides the bubble, as its offsets count from here.
    home = Owner().LocalPosition();
    PopupBase::OnCreated();
}

void PopupMatchingHint::Init(MatchingHintData recipes) {
    matchingData = std::move(recipes);
    TryShowHint();
}

void PopupMatchingHint::Tick() {
    switch (state) {
        case PopupState::BeginShow:
            ScaleTowards(1);
            if (scale < 0.99f) break;
            Owner().SetLocalScale(scale = 1);
            state = PopupState::Active;
            break;
        case PopupState::BeginHide:
            ScaleTowards(0);
            if (scale <= 0.01f) Hide(true);
            break;
        case PopupState::Active:
            if (isOptional) activeTimer += Time::Delta();
            if (!currentlyShownHint || PlayerDataManager::AnimalExists(currentlyShownHint->resultType) ||
                (isOptional && activeTimer >= activeTime))
                Hide(false);
            break;
        case PopupState::CoolDown:
            coolDownTimer += Time::Delta();
            if (coolDownTimer < COOL_DOWN_TIME) break;
            // Comes first, because TryShowHint does nothing in the CoolDown state.
            EndCoolDown();
            TryShowHint();
            break;
        case PopupState::Inactive: break;
    }
    if (state == PopupState::BeginShow || state == PopupState::Active || state == PopupState::BeginHide)
        StandClearOfHud();
}

void PopupMatchingHint::StandClearOfHud() {
    const auto hud = BaseRoomController::UiManager();
    if (!bubble || !hud) return;
    // Measured where it would stand whole and unmoved.
    const Mat4 atHome = Owner().WorldMatrixAt(home, Vec3(1));
    // The slide it already has must not enter the measure, or each frame's shift would build on
    // the last.
    const Rect seen = bubble->ScreenBoundsAt(atHome), world = bubble->WorldBoundsAt(atHome);
    const float pixelsPerUnit = world.Width() > 0 ? seen.Width() / world.Width() : 0;
    const std::optional<float> shift = hud->ClearShift(seen, reach * pixelsPerUnit, HUD_GAP);
    // From pixels to the parent's units: a bubble 300 pixels and 3 units wide has 100 pixels per
    // unit, so a shift of 50 is 0.5 units, or 0.25 under a parent scaled by 2. Without a shift the
    // old offset stays, and the bubble folds where it stands.
    if (shift && pixelsPerUnit > 0) offset = *shift / pixelsPerUnit / Owner().Parent()->WorldScale().x;
    fit = SmoothDamp(fit, shift ? 1.f : 0.f, fitVelocity, FOLD_TIME);
    if (fit < 0.01f) fit = 0;
    Owner().SetLocalPosition(home + Vec3(offset, 0, 0));
    Owner().SetLocalScale(scale * fit);
}

void PopupMatchingHint::Hide(bool instant) {
    PopupBase::Hide(instant);
    activeTimer = 0;
    // Forgotten at once, even while the bubble still shrinks, so a refresh in that time shows the
    // recipe anew.
    currentlyShownHint.reset();
}

void PopupMatchingHint::TryShowHint() {
    if (state != PopupState::CoolDown) TryShowOrUpdateHint(false);
}

void PopupMatchingHint::TryShowOrUpdateHint(bool ignoreVisualUpdateIfSame) {
    const std::optional<AnimalCombination> recipe = matchingData.BestHint();
    if (!recipe) return Hide(false);

    if (ignoreVisualUpdateIfSame && currentlyShownHint && currentlyShownHint->resultType == recipe->resultType) {
        // Lets an optional hint time out on its next Active frame; one whose parents are both
        // owned ignores activeTime.
        activeTime = 0;
    } else {
        activeTime = MAX_ACTIVE_TIME;
        ShowParent(0, recipe->type1);
        ShowParent(1, recipe->type2);
        resultPicture->picture = UnicornSpawnData::Of(recipe->resultType).Egg();
        Show();
    }
    isOptional = !PlayerDataManager::AnimalExists(recipe->type1) || !PlayerDataManager::AnimalExists(recipe->type2);
    currentlyShownHint = recipe;
}

void PopupMatchingHint::ShowParent(int index, UnicornTypes kind) {
    // Relies on the order of AnimalLifeTypes: whatever ranks above Egg gets the grown-up picture
    // and its size.
    const bool isHatched = PlayerDataManager::GetAnimalLifeType(kind) > AnimalLifeTypes::Egg;
    const UnicornSpawnData& data = UnicornSpawnData::Of(kind);
    suggestedAnimals[index]->displayingType = kind;
    animalPictures[index]->picture = isHatched ? data.GrownUp() : data.Egg();
    animalPictures[index]->Owner().SetLocalScale(isHatched ? animalSpriteSize : eggSpriteSize);
}

void PopupMatchingHint::BeginCoolDown() {
    Hide(true);
    coolDownTimer = 0;
    // Set after Hide, so that nothing the hiding does to state can undo the cooldown.
    state = PopupState::CoolDown;
}

void PopupMatchingHint::EndCoolDown() {
    if (state == PopupState::CoolDown) state = PopupState::Inactive;
}

}  // namespace game::inline economy
