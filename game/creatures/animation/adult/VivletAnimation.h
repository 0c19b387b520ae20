#pragma once

#include <vector>

#include "game/creatures/animation/AnimationTypes.h"

namespace game::inline creatures {

// clang-format off
/// The clips of an adult creature. The numbers are fixed, so new members go at the end.
LONG_ENUM(VivletAnimation,
    None,
    BodyWalk01, BodyWalk02, BodyWalk03, BodyPickUp, BodyInTheAir, BodyEat, BodyFawn,
    BodyLay01, BodyLay02, BodyLay03, BodyIdle01, BodyIdle02, BodyIdle03,
    DanceMove01, DanceMove02, DanceMove03, DanceMove04, DanceMove05,
    DanceJump01, DanceJump02, DanceJump03, DanceJump04, DanceJump05,
    DanceStatic01, DanceStatic02, DanceStatic03, DanceStatic04, DanceStatic05,
    BodyHeadShake, BodyHeadNod, BodyLookAround, BodyRun, BodySquat, BodyRunTreadmill, BodyWalkDizzy, BodyToyJump,
    BodyEnterPortal, BodyDressUp01, BodyDressUp02, BodyDressUp03, BodyDressUp04, BodyDressUp05, BodyDressUpClick,
    FaceTalk01, FaceTalk02, FaceTalk03, FaceSurprise, FaceHappy01, FaceHappy02, FaceHappy03, FaceSad, FaceEyesClosed,
    FaceTongueOut, FacePanting, FaceEmpty, FaceNeutral,
    FaceUseBathtub, FaceUseBubbleMachine, FaceUseSkate, FaceUseSlideSlingshot,
    WingIdle, WingIdleRun, WingDown, WingUp,
    BodyInTheAirWithGuitar, RandomDance, RandomDanceFace,
    HairColorDefault, HairColorRed, HairColorPink, HairColorBlue, HairColorGreen, HairColorOrange,
    HairShake, HairColorRemoveLoop, HairColorRemoveComplete, RandomReactToHairColor, RandomHairShakeFace,
    Reserved79, Reserved80, Reserved81,
    BodySelectScreen01, BodySelectScreen02, BodySelectScreen03,
    FaceSelectScreen01, FaceSelectScreen02, FaceSelectScreen03,
    Dab, BodySitting, FaceTalk, EntranceEnterMain, EntranceExitMain, EntranceEnterSecond, EntranceExitArcade,
    OrvaPlatform, RandomSpecialDance, TestDance01, TestDance02, TestDance03, TestDance04, TestDance05,
    Special_ChocoTrick, Special_Candy, Special_JellyJumping)

/// What a creature's behaviour asks its puppet to show; the puppet chooses the clip.
LONG_ENUM(Animations,
    Idle, IdleDirectional, Walk, DirectionResponse, ComunicationEmotions, Neutral, DirectionAnim, Talk, Lay, EyesClose,
    InTheAir, Squat, ClickEmotions, Sing, Surprise, TongueOut, WalkDirectionalRandom, AirPlane, SwingDirectional, Slide,
    Run, TreadmillRun, TongueEyes, TunnelWalk, TunnelJump, InLove, EatStart, EatStartSide, Chew, EatEnd, Eat,
    WalkDizzyDirectional, CollisionEmotions, Pickup, Dance, Bathtub, BubbleMachine, Skate, SlideSlingshot, EnterPortal,
    SelectScreen, AirHockeyReadyToPlay, AirHockeyWinRight, AirHockeyLoseRight, AirHockeyWinLeft, AirHockeyLoseLeft,
    CottonCandyMaking, CottonCandyEating, HammerToyWin, HammerToyLose, KaraokeSong01, KaraokeSong02, KaraokeSong03, Sit,
    ExitMainRoom, EnterArcadeRoom, EnterArcadeRoomFirstTime, ExitArcadeRoom, EnterMainRoom,
    EatCookieHuman, EatCookieStar, Empty, SelectScreenFace, Special_ChocoTrick, Special_JellyJumping, Special_Candy)
// clang-format on

static_assert(static_cast<int>(VivletAnimation::Special_JellyJumping) == 104);
static_assert(static_cast<int>(Animations::Special_Candy) == 65);

/// The less common parts of a behaviour request: `{.sequence = true}`.
struct RequestOptions {
    /// Play after the track's current clip, and do not turn.
    bool sequence = false;
    bool isInToy = false;
};

struct VivletAnimationWithTrack {
    VivletAnimation animation = VivletAnimation::None;
    AnimationTrack track = AnimationTrack::Body;

    void Describe(Fields& fields);
};

using VivletAnimationUI = VivletAnimationWithTrack;

/// A creature's share of one step of a script.
struct UnicornAnim {
    std::vector<VivletAnimationWithTrack> animations;
    bool loopAnim = false;
    bool randomAnim = false;

    void Describe(Fields& fields);

    /// All of them, or with `randomAnim` one.
    std::vector<VivletAnimationWithTrack> GetAnimations() const;
    Playback Loop() const { return LoopIf(loopAnim); }
};

struct BodyAndFaceAnimationCombo {
    VivletAnimation bodyAnim = VivletAnimation::None;
    std::vector<VivletAnimation> faceAnims;

    void Describe(Fields& fields);

    /// `FaceEmpty` if there is none.
    VivletAnimation GetRandomFaceAnim() const;
};

}  // namespace game::inline creatures
