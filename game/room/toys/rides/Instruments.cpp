/*
 * Runs toys on which a creature jumps between pads taken from a queue of numbers, `sequence`. The
 * toys only add to the back of the queue: the drums with random picks, the piano with the key
 * under a tap. The shared update jumps towards the front number and, on landing, calls the toy's
 * `Strike` and removes it. The stay can end only while the queue is empty, so pads that are
 * waiting get played even after the time is up.
 */
#include "game/room/toys/rides/Instruments.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/creatures/adults/BaseAnimalBehaviour.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/rooms/World.h"

namespace game::inline room {

namespace {

constexpr Vec3 POOF_OFFSET{0, 0, -0.5f};
/// At full size it would hide the player.
constexpr float POOF_SCALE = 0.5f;

}  // namespace

void InstrumentToy::BeginEquip(Object& occupant) {
    ToyBase::BeginEquip(occupant);
    sequence.clear();
}

void InstrumentToy::EquippedUpdate() {
    equipedTimer += Time::Delta();
    // The timer also runs during jumps, so a long queue can use up the whole stay. The creature
    // then leaves on the first update that finds the queue empty.
    if (sequence.empty()) {
        if (equipedTimer >= timeInToy) BeginRemove();
        return;
    }
    // The front number stays in the queue for the whole jump, because each update reads the target
    // from it. It goes only after `Strike` has used it.
    animal->PerformJumpUpdate(animal->Position(), PadPosition(sequence.front()), [this] {
        Strike(sequence.front());
        sequence.pop_front();
        if (sequence.empty()) animal->QueueAnimation(Animations::Idle, Playback::Loop);
    });
}

void ToyDrums::Describe(Fields& fields) {
    ToyBase::Describe(fields);
    fields.Required("drumPositions", drumPositions);
    fields.Required("minJumps", minJumps);
    fields.Required("maxJumps", maxJumps);
    fields.Required("drumSounds", drumSounds);
}

void ToyDrums::EndEquip() {
    ToyBase::EndEquip();
    // The drop target goes on taking taps.
    hoverFeedback->Owner().RequireComponent<Collider2D>().SetEnabled(true);
    DisableAnimalCollider();
    // The upper bound is left out: with 3 and 6 this queues 3, 4 or 5 beats.
    for (int beats = Random::Range(minJumps, maxJumps); beats > 0; --beats) QueuePad();
}

void ToyDrums::QueuePad() {
    sequence.push_back(Random::Range(0, static_cast<int>(drumPositions.size())));
}

void ToyDrums::Strike(int pad) {
    SoundController::PlaySound(drumSounds, true, Owner().Position().x);
    if (auto* const drum = drumPositions[pad]->GetComponentInParent<Animator>()) drum->Play("Hit");
}

void ToyDrums::OnTouch(const SharedTouch& touch) {
    ToyBase::OnTouch(touch);
    // The drum being jumped to still counts as waiting, since it leaves the queue only on landing.
    if (IsEquipped() && std::ssize(sequence) < maxJumps) QueuePad();
}

void InstrumentNote::Describe(Fields& fields) {
    fields.Required("clipNote", clipNote);
    fields.Required("myCollider", myCollider);
    fields.Required("snapPoint", snapPoint);
    fields.Required("keySprite", keySprite);
    fields.Required("playTime", playTime);
}

void InstrumentNote::Play() {
    if (const Handle<World> world = World::Instance(); world && world->poofFX) {
        Object& poof = Instantiate(world->poofFX, &Owner());
        poof.SetLocalPosition(POOF_OFFSET);
        poof.SetLocalScale(POOF_SCALE);
    }
    SoundController::PlaySound(clipNote, true, Owner().Position().x);
    keySprite->SetActive(true);
    // A key struck again while down must drop its earlier timer. With a `playTime` of 0.5, strikes
    // at 0 and 0.3 would otherwise hide the sprite at 0.5 instead of 0.8.
    release.Stop();
    release = After(playTime, [this] { keySprite->SetActive(false); });
}

void ToyPiano::Describe(Fields& fields) {
    ToyBase::Describe(fields);
    fields.Required("animList", animList);
    fields.Required("notes", notes);
    fields.Required("maxCountOfInputs", maxCountOfInputs);
}

void ToyPiano::OnCreated() {
    animList->Init();
    StopToyAnimation();
}

void ToyPiano::EndEquip() {
    ToyBase::EndEquip();
    StartLoop(Sounds::PianoDrums);
    animList->PlayAnimation(ToyAnimation::Active, Playback::Loop);
}

void ToyPiano::OnTouch(const SharedTouch& touch) {
    ToyBase::OnTouch(touch);
    if (!IsEquipped() || std::ssize(sequence) >= maxCountOfInputs) return;
    // A tap restarts the stay even if it hits no key, but not while the queue is full, as the line
    // above has returned by then.
    equipedTimer = 0;
    const auto key =
        std::ranges::find_if(notes, [&](const auto& note) { return note->myCollider->OverlapPoint(touch->pos); });
    // The index in `notes` is the pad number that `PadPosition` and `Strike` look up later.
    if (key != notes.end() && !touch->HasEnded()) sequence.push_back(static_cast<int>(key - notes.begin()));
}

void ToyPiano::EndRemove() {
    if (!equippedObject) return;
    ToyBase::EndRemove();
    StopToyAnimation();
}

}  // namespace game::inline room
