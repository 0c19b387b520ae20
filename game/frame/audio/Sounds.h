#pragma once

#include "engine/core/Enum.h"

namespace game::inline frame {

// clang-format off
/// The game's sound effects. Every id keeps its number, so new ones go at the end.
LONG_ENUM(Sounds,
    AnimalConversation, AnimalInLove, AnimalHappy, AnimalPickup, AnimalDrop, AnimalJump, AnimalBirthday, EggCrack,
    EggHatch, PickUpWetTrash, PickUpPaperTrash, BubbleMachineRise, AnimalChewing, PianoDrums, BabyEating,
    TrampolineHit, SlideDown, Bathtub, CannonShoot, AnimalThrown, TreadmillTurnOn, TreadmillPreLoop,
    TreadmillBreakdown, TreadmillRun, TreadmillShake, BubbleMachineBlow, BubbleMachinePop, BallHit, Plane, BoxDrop,
    SkateboardRide, StopFerrisWheel, SeesawSwings, SqueakyToy, AnimalInBallPit, ButtonClick, ButtonExit,
    ClickAndScroll, Buy, PickAnObject, EarnCoin, BoxOpen, MachineApprove, MachineNegative, MachineClick,
    MachineWorking, JumpPlatform, NotEnough, AnimalPoop, AnimalYaaYY, JumperFallDown, AnimalOuch, BallPitWalk,
    AnimalDropOnBed, CoinPickUp, Pop, AnimalNote, WoodBoardhit, BasketBallWin, BasketBallNet, GiftAppear,
    ToySwingLeft, ToySwingRight, BasketballHitRim, JumperWin, DecorateRemoveItem, DrawLoop, EraseLoop, PaintBucket,
    GroundBreak, BallPitDomeRun, AnimalEggAppear, AnimalEggJump, BallPitDomeOff, DemaskingMachine, AnimalSinging,
    AnimalSleeping, BallPitDomeOn, DanceJump, DanceLand, DanceLandCorrect, DanceLandIncorrect, DanceCrowdCheer,
    DanceCrowdBoo, DanceWin, DanceLoose, ToyCarousel, DanceLandHome, BoxRattle, PortalBoxUp, PortalBoxDown,
    PortalOpen, PortalIdle, JumperGuitar, MusicTunePickUp, Spray, Shower, Poof, DressUpAccessorySelect,
    DressUpClothesSelect, FingerTap, AnimalDab, AnimalSad, AnimalEatingCookie, PopupAppear, Sparkles,
    FairyGirlBeginDrag, Reserved107, SpecialVivletCandy, SpecialVivletChoco, SpecialVivletJelly, Reserved111,
    Reserved112)
// clang-format on

}  // namespace game::inline frame
