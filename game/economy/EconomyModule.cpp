/*
 * Makes the economy's components known to ContentTypes, group by group, and adds the checks of its
 * content. The checks are handed over as functions and are not run by the code here. No call uses
 * the result of another.
 */
#include "game/economy/EconomyModule.h"

#include "engine/content/ContentTypes.h"
#include "game/activities/NameTagUI.h"
#include "game/economy/KindCatalogue.h"
#include "game/economy/UnlockConditionsManager.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/economy/coins/PopupCoinsController.h"
#include "game/economy/gifts/DailyBonusAnimations.h"
#include "game/economy/gifts/DailyBonusController.h"
#include "game/economy/gifts/DailyBonusDayButton.h"
#include "game/economy/gifts/FreeGiftButton.h"
#include "game/economy/gifts/GiftBannerController.h"
#include "game/economy/gifts/Giftbox.h"
#include "game/economy/matching/Machine.h"
#include "game/economy/matching/MachineControls.h"
#include "game/economy/matching/PopupMatchingHint.h"
#include "game/economy/picker/UIAnimalSelection.h"
#include "game/economy/picker/UIAnimalSelectionBtn.h"
#include "game/economy/portal/PortalBox.h"
#include "game/economy/portal/PortalController.h"
#include "game/economy/portal/PortalData.h"
#include "game/economy/seasons/EnvironmentEffectController.h"
#include "game/economy/seasons/SeasonalSprites.h"
#include "game/economy/seasons/SnowGlobe.h"
#include "game/economy/seasons/SnowGlobeEffect.h"
#include "game/economy/shop/RewardPopup.h"
#include "game/economy/shop/ShopPopup.h"
#include "game/economy/shop/ShopPopupCoinBar.h"
#include "game/economy/shop/UIHintBubble.h"
#include "game/economy/shop/UnicornShopButton.h"
#include "game/economy/shop/UnicornShopTab.h"
#include "game/economy/skip/TimerSkipPopups.h"
#include "game/economy/tunes/CollectableTune.h"
#include "game/economy/tunes/CollectableTunesController.h"
#include "game/economy/tunes/LockedEggController.h"
#include "game/economy/tunes/TuneHintsPopupController.h"
#include "game/economy/tunes/TunesBar.h"

namespace game::inline economy {

void StartEconomyModule() {
    ContentTypes::AddComponents<EnvironmentEffectController>();
    ContentTypes::AddComponents<CoinsBar, PopupCoinsController>();
    // NameTagUI is added with the shop although its header lies among the activities, so look here
    // for it before adding it elsewhere.
    ContentTypes::AddComponents<ShopPopup, ShopPopupCoinBar, UnicornShopTab, UnicornShopButton, KeyMarker, NameTagUI,
                                UIHintBubble, RewardPopup>();
    ContentTypes::AddComponents<UIAnimalSelection, UIAnimalSelectionBtn>();
    ContentTypes::AddComponents<FreeGiftButton, GiftBannerController, FreeSlotUnclaimedNotification>();
    ContentTypes::AddComponents<PopupPortalTimerSkip, PopupSnowGlobeTimerSkip, PopupChristmasMachineTimerSkip>();
    ContentTypes::AddComponents<Giftbox, DailyBonusController, DailyBonusAppearButton, DailyBonusDayButton,
                                DailyBonusAnimations, DailyBonusEggAnimationsUI>();
    // This check throws a ContentError when a kind is not listed exactly once, when price and
    // purchase disagree, when two recipes share their parents, or when a key or a source is not
    // marked the right number of times.
    ContentTypes::AddCheck(KindCatalogue::CheckContent);
    // AnimalController asks the world's Machine to refresh its hint whenever a new egg is laid, so
    // this group is tied to the roster of creatures too.
    ContentTypes::AddComponents<Machine, MatchingMachineAnimations, MatchingMachinePod, ButtonMachineStart,
                                PopupMatchingHint>();
    ContentTypes::AddComponents<LockedBox, PortalBox, PortalController, PortalAnimations>();
    ContentTypes::AddComponents<TunesBar, TunesLock, LockedEggController, CollectableTune, CollectableTuneButton,
                                CollectableTunesController, TuneHintsPopupController>();
    ContentTypes::AddComponents<SnowGlobeEffect, SnowGlobe, Lantern, ChristmasTree, ChristmasGlow, EffectSprite,
                                SpriteEnvironmentListener, ThemeBasedSprite>();
    // Wrapped in a lambda that drops the result: the check is only that Get goes through.
    ContentTypes::AddCheck([] { PortalData::Get(); });
    ContentTypes::AddCheck(UnlockConditionsManager::CheckContent);
}

}  // namespace game::inline economy
