#include "game/economy/EconomyModule.h"

#include "engine/content/ContentTypes.h"
#include "game/economy/KindCatalogue.h"
#include "game/economy/UnlockConditionsManager.h"
#include "game/economy/coins/CoinsBar.h"
#include "game/economy/gifts/DailyBonusAnimations.h"
#include "game/economy/gifts/DailyBonusController.h"
#include "game/economy/gifts/DailyBonusDayButton.h"
#include "game/economy/gifts/Giftbox.h"
#include "game/economy/seasons/EnvironmentEffectController.h"
#include "game/economy/skip/TimerSkipPopups.h"

namespace game::inline economy {

void StartEconomyModule() {
    ContentTypes::AddComponents<EnvironmentEffectController>();
    ContentTypes::AddComponents<CoinsBar>();
    ContentTypes::AddComponents<PopupPortalTimerSkip, PopupSnowGlobeTimerSkip, PopupChristmasMachineTimerSkip>();
    ContentTypes::AddComponents<Giftbox, DailyBonusController, DailyBonusAppearButton, DailyBonusDayButton,
                                DailyBonusAnimations, DailyBonusEggAnimationsUI>();
    ContentTypes::AddCheck(KindCatalogue::CheckContent);
    ContentTypes::AddCheck(UnlockConditionsManager::CheckContent);
}

}  // namespace game::inline economy
