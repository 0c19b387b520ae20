#include "game/economy/EconomyModule.h"

#include "engine/content/ContentTypes.h"
#include "game/economy/UnlockConditionsManager.h"
#include "game/economy/seasons/EnvironmentEffectController.h"

namespace game::inline economy {

void StartEconomyModule() {
    ContentTypes::AddComponents<EnvironmentEffectController>();
    ContentTypes::AddCheck(UnlockConditionsManager::CheckContent);
}

}  // namespace game::inline economy
