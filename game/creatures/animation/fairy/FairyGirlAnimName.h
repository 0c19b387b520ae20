/*
 * Defines the enums that name the fairy's clips, the bundles they are drawn from and her home
 * animations. Boost describes the members, so that code can list them and turn them into text.
 */
#pragma once

#include "game/Game.h"

namespace game::inline creatures {

// A member's name is data: unless content binds it to another clip, the clip's name is made from
// it, so a rename asks the rig for a different clip. A new member needs a clip in the rig or an
// empty binding, or the puppet's Validate throws. Values count up from 0 in the order written, so
// one put in the middle shifts those after it.
BOOST_DEFINE_ENUM_CLASS(
    FairyGirlAnimName, Dance_BowDown, Dance_JumpMirk, Dance_TwistHands, Dance_Waving, Interactions_DragLeft,
    Interactions_DragRight, Movement_WalkLeft, Movement_WalkRight, Movement_FlyLeft, Movement_FlyRight,
    Movement_LandRight, Movement_LandLeft, Movement_TakeOffRight, Movement_TakeOffLeft, Idle_Floating, Idle_SittingWave,
    Idle_SittingWavingHand, Idle_Standing, Dance_PeaceSign, Dance_ThrowHandsUp, Interactions_BlowSparklesLeft,
    Interactions_BlowSparklesRight, Interactions_FlyingEatHumanCookie, Interactions_FlyingEatStarCookie,
    Interactions_FlyingEatDefault, Interactions_StandingEatHumanCookie, Interactions_StandingEatStarCookie,
    Interactions_StandingEatDefault, HairColoring_ShakeHair, HairColoring_HairBlue, HairColoring_HairGreen,
    HairColoring_HairHotPink, HairColoring_HairPastelPink, HairColoring_HairOrange, Empty, Dance_Idle, Dance_Celebrate,
    HairColoring_RemovingLoop, HairColoring_RemoveComplete, HairColoring_ReactionOneHand,
    HairColoring_ReactionBothHands, DressupReaction_Dress, DressupReaction_Shoes, DressupReaction_Necklace,
    Idle_FloatingSideways, Idle_SittingYawning, Movement_StandUp, Movement_SitDown)

BOOST_DEFINE_ENUM_CLASS(FairyGirlAnimationBundleName, IdlesInAir, IdlesSitting, IdlesOnGround, Dances, Dragging,
                        HairColorReactions, ActivityIdleClickReactions, DressUpDressReactions, DressUpShoesReactions,
                        DressUpNecklacesReactions)

BOOST_DEFINE_ENUM_CLASS(FairyGirlHomeAnimation, IslandIdle, RainbowIdle, RainbowIn, RainbowOut)

}  // namespace game::inline creatures
