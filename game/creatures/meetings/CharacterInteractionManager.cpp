/*
 * Plays scripted scenes between the fairy and a creature. `TryInteract` checks that both are free,
 * picks a script, leaves `Perform` with the fairy as her `OnBeginInteracting` callback, and only
 * then moves the two together. From there `PlaySteps` runs as a task over many frames, starting
 * the clips of each step and waiting out its length. Either player may vanish between frames, so
 * the `Cast` holds handles that are tested again before use.
 */
#include "game/creatures/meetings/CharacterInteractionManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/creatures/animation/adult/UnicornAnimations.h"
#include "game/creatures/animation/fairy/FairyGirlAnimationsData.h"
#include "game/creatures/fairy/FairyGirlBehaviour.h"
#include "game/frame/progress/PlayerDataManager.h"
#include "game/looks/skins/HairColorLoader.h"
#include "game/looks/skins/UnicornSkinController.h"

namespace game::inline creatures {

namespace {

using Cast = CharacterInteractionManager::Cast;

// Emptying the callback first makes a second call do nothing, which matters because a step may
// release her before `PlaySteps` does so at the end. The callback refers to the fairy directly, so
// it is dropped uncalled if she is gone.
void ReleaseFairy(Cast& cast) {
    const auto release = std::exchange(cast.releaseFairy, {});
    if (cast.fairy && release) release();
}

// These two give the length of the clip that the step may wait for: 0 if they started none.

float PlayFairy(Cast& cast, const FairyAnim& part, Direction facing, bool isAwaited) {
    // A step without a clip for her leaves her as she is, unless it is marked to stop, which frees
    // her while the creature plays on.
    const auto clip = part.TryGetAnimation(facing);
    if (!clip) {
        if (part.Stop()) ReleaseFairy(cast);
        return 0;
    }
    // An awaited clip plays once even if the script marks it as looping, since the step lasts for
    // one pass of it.
    cast.fairy->PlayAnimation(*clip, isAwaited ? Playback::Once : part.Loop());
    return cast.fairy->GetAnimationDuration(*clip);
}

float PlayAnimal(UnicornAnimations& puppet, const UnicornAnim& part, bool isAwaited) {
    float length = 0;
    // The clips run side by side on their own tracks. Only the body clip is timed or forced to
    // play once; without one the length is 0.
    for (const auto& [clip, track] : part.GetAnimations()) {
        const bool isBody = track == AnimationTrack::Body;
        const TrackEntry entry = puppet.PlayAnimation(clip, isAwaited && isBody ? Playback::Once : part.Loop(), track);
        if (isBody) length = entry.Duration();
    }
    return length;
}

/// Starts both parts, and gives the step's length in seconds.
float PlayStep(Cast& cast, const FairyInteractionStep& step, Direction facing) {
    // The callback type decides only whose length counts, as both parts start regardless. With a
    // fairy clip of 2 seconds and a body clip of 3, `FairyAnim` moves on after 2.
    const bool awaitsFairy = step.callbackType == InteractionCallbackType::FairyAnim;
    const bool awaitsAnimal = step.callbackType == InteractionCallbackType::UnicornAnim;
    const float fairyTime = PlayFairy(cast, step.fairyAnim, facing, awaitsFairy);
    const float animalTime = PlayAnimal(*cast.animal->animController, step.unicornAnim, awaitsAnimal);
    return awaitsFairy ? fairyTime : awaitsAnimal ? animalTime : step.animTime;
}

void ChangeHairColor(BaseAnimalBehaviour& animal) {
    const HairColor color =
        HairColorLoader::GetRandomHairColor(PlayerDataManager::GetCurrentHairColorUnicorn(animal.Kind()));
    // Saved before the skin is reloaded, because `LoadHairColor` is told the kind and not the
    // colour.
    PlayerDataManager::SaveHairColorUnicorn(animal.Kind(), color);
    animal.skinController->LoadHairColor(animal.Kind());
}

/// Whichever was dropped goes to the other. She begins to interact once both stand in their places.
void BringTogether(const FairyInteractionWithUnicorn& script, FairyGirlBehaviour& fairy, BaseAnimalBehaviour& animal) {
    constexpr float HOP_HEIGHT = 2;
    // A creature still getting back up counts as dragged, so it is the one that jumps to its
    // place.
    const bool animalIsDragged = animal.IsIn({AnimalState::Dragging, AnimalState::GetBackUp});
    const auto places = script.PreparePositions({fairy.Position(), fairy.IsIn({FairyGirlState::Dragging})},
                                                {animal.Position(), animalIsDragged}, animal.LookDirection());
    if (!animalIsDragged) {
        // The creature is held in place before the fairy sets off, so that it does not wander from
        // the spot she is heading for.
        animal.SetState(AnimalState::InteractingWithFairy);
        return fairy.GoToDestinationOnGround(places.fairy, FairyGirlState::InteractWithUnicorn, HOP_HEIGHT);
    }

    if (fairy.IsOnTheGround()) {
        fairy.WaitForFood();
    } else {
        fairy.GoToDestinationOnGround(places.fairy, FairyGirlState::WaitingForAnimal);
    }
    // She may vanish during the jump, hence the handle. If she is already waiting, the scene
    // begins on landing; if she is still on her way, it is made the state she takes on arrival.
    const auto onLanded = [fairy = Handle<FairyGirlBehaviour>(fairy), &animal] {
        if (!fairy) return;
        animal.SetState(AnimalState::InteractingWithFairy);
        if (fairy->IsIn({FairyGirlState::WaitingForAnimal})) {
            fairy->InteractWithUnicorn();
        } else {
            fairy->SetNextStateOnTargetReach(FairyGirlState::InteractWithUnicorn);
        }
    };
    animal.JumpToTarget(places.animal, onLanded, JumpState::InAir);
}

}  // namespace

bool CharacterInteractionManager::TryInteract(FairyGirlBehaviour& fairy, BaseAnimalBehaviour& animal) {
    if (!Instance() || !fairy.CanInteractWithChar() || !animal.CanInteractWithChar()) return false;
    // Chosen before either is touched, so that with no scripts both carry on as they were.
    const Script script = Instance()->ChooseScript();
    if (!script) return false;

    const Cast cast{fairy.Animations(), animal, [&fairy] { fairy.EndInteractionWithUnicorn(); }};
    // Set before the two are moved, since the movement ends in her beginning to interact. The
    // script and cast are copied into the callback, as this call returns long before then.
    fairy.OnBeginInteracting = [script, cast] { Instance()->Perform(script, cast); };
    BringTogether(*script, fairy, animal);
    return true;
}

void CharacterInteractionManager::Describe(Fields& fields) {
    fields.Required("fairyUnicornInteractions", fairyUnicornInteractions);
}

auto CharacterInteractionManager::ChooseScript() const -> Script {
    return fairyUnicornInteractions.empty() ? Script() : Random::Pick(fairyUnicornInteractions);
}

// Takes both by value because the task outlives its caller; the lambda below refers to the task's
// own copy of the cast.
Task CharacterInteractionManager::PlaySteps(Script script, Cast cast) {
    const auto bothExist = [&] { return cast.fairy && cast.animal; };
    // Read once, so the fairy faces against the creature's first direction for the whole scene: a
    // creature looking right gets a fairy facing left.
    const bool animalLooksLeft = cast.animal && cast.animal->LookDirection() == Direction::Left;
    const Direction facing = animalLooksLeft ? Direction::Right : Direction::Left;

    for (int index = 0; index < std::ssize(script->interactionSteps) && bothExist(); ++index) {
        // A step of length 0 ends without waiting for a frame, so the next one starts straight
        // after it.
        const double end = Time::Now() + PlayStep(cast, script->interactionSteps[index], facing);
        if (script->fairyEffect == SpecialFairyEffect::HairColorChange && script->stepIndex == index) {
            ChangeHairColor(*cast.animal);
        }
        while (Time::Now() < end && bothExist()) co_await NextFrame();
    }

    // Reached both after the last step and when a player vanishes, so whoever remains is let go in
    // either case.
    ReleaseFairy(cast);
    if (cast.animal) cast.animal->SetState(script->animalStateAfterInteraction);
}

}  // namespace game::inline creatures
