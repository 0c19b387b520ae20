#include "game/economy/EconomyModule.h"

#include "engine/content/ContentTypes.h"
#include "game/economy/UnlockConditionsManager.h"

namespace game::inline economy {

void StartEconomyModule() {
    ContentTypes::AddCheck(UnlockConditionsManager::CheckContent);
}

}  // namespace game::inline economy
