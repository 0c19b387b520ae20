/*
 * Turns the progress of the daily bonus egg into animation clips. `DailyBonusAnimations` decides
 * what to show from the number of pieces, and `DailyBonusEggAnimationsUI` maps enum members and
 * piece numbers to clip names and plays them. `InitEggAnimation` has to run before
 * `TryShowExplodingEgg`, which depends on the flag it sets.
 */
#include "game/economy/gifts/DailyBonusAnimations.h"

#include <fmt/format.h>

namespace game::inline economy {

namespace {

/// The share of a clip at which its last pose is held.
constexpr float CLIP_END = 0.999f;
/// Above the pose of the pieces, which is on track 0.
constexpr TrackIndex BECKON_TRACK = 1;
constexpr float BECKON_MIX = 0.2f;
constexpr int PIECES = 7;

std::string BeckonClip(int partNumber) {
    return fmt::format("beckon{}", partNumber);
}

DailyBonusEggAnimations PartAppear(int number) {
    // The piece number is used as the enum value itself, so the members must keep those values;
    // the cast checks nothing.
    return static_cast<DailyBonusEggAnimations>(number);
}

}  // namespace

void DailyBonusEggAnimationsUI::Validate() {
    RigAnimationBaseUI::Validate();
    for (const auto& member : ENUM_MEMBERS<DailyBonusEggAnimations>)
        RequireClip(ClipNameOfMember(EnumName(member.value)));
    for (int part = 1; part <= PIECES; ++part) RequireClip(BeckonClip(part));
}

void DailyBonusEggAnimationsUI::Beckon(int partNumber) {
    // Loops on its own track, leaving the pose of the pieces in place, until `StopBeckoning` mixes
    // it out over 0.2 seconds.
    PlayAnimation(BeckonClip(partNumber), Playback::Loop, BECKON_TRACK);
}

void DailyBonusEggAnimationsUI::StopBeckoning() {
    SetEmptyAnimation(BECKON_TRACK, BECKON_MIX);
}

TrackEntry DailyBonusEggAnimationsUI::Play(DailyBonusEggAnimations clip, Playback playback) {
    return PlayAnimation(ClipNameOfMember(EnumName(clip)), playback);
}

void DailyBonusEggAnimationsUI::Play(DailyBonusEggAnimations clip, AnimationCallback callback) {
    PlayAnimationCallback(ClipNameOfMember(EnumName(clip)), std::move(callback));
}

void DailyBonusAnimations::InitEggAnimation(int parts) {
    isFirstTime = parts == 0;
    // With 0 pieces no pose is set here; the first clip is left to `TryShowExplodingEgg`.
    if (isFirstTime) return;
    const auto clip = parts < 0 ? DailyBonusEggAnimations::RemoveCracks : PartAppear(parts);
    const TrackEntry entry = animations->Play(clip, Playback::Once);
    entry.SetMixDuration(0);
    // Jumps to the end, so pieces already claimed are simply there: a clip of 2 seconds starts at
    // 1.998.
    entry.SetTime(entry.Duration() * CLIP_END);
}

void DailyBonusAnimations::ClaimPart(int partNumber, AnimationCallback callback) {
    animations->Play(PartAppear(partNumber), std::move(callback));
}

void DailyBonusAnimations::Beckon(int partNumber) {
    // Numbers outside 1 to 7 have no clip and are ignored.
    if (partNumber >= 1 && partNumber <= PIECES) animations->Beckon(partNumber);
}

void DailyBonusAnimations::StopBeckoning() {
    animations->StopBeckoning();
}

void DailyBonusAnimations::TryShowExplodingEgg() {
    if (isFirstTime) animations->Play(DailyBonusEggAnimations::AppearAndShatter, Playback::Once);
}

}  // namespace game::inline economy
