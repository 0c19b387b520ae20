/*
 * Lists the kinds by which the popups manager looks up a popup; its validation allows at most one
 * popup of a kind in a scene.
 */
#pragma once

#include "engine/core/Enum.h"
#include "game/Game.h"

namespace game::inline ui {

BOOST_DEFINE_ENUM_CLASS(Popups, MatchingMachine, AdToSkipMatching, AdSkipEggHatching, BonusCoins, WatchAdGetCoins,
                        PrivacyPolicy, Shop, Games, Win, Lose, WatchAdToContinue, DancingMinigameLevelSelect,
                        DancingWin, Buy, Reserved, AdToSkipPortal, TuneHints, ArcadeTuneHints,
                        AdToSkipChristmasMachineCooldown, AdToSkipSnowGlobe, FreeGift)

}  // namespace game::inline ui
