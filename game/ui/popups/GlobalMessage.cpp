/*
 * Switches a single shared panel on and off. `Show` starts a count that `Tick` carries on to
 * `visibleTime`, where it calls `Hide`; without a panel both do nothing.
 */
#include "game/ui/popups/GlobalMessage.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

namespace game::inline ui {

void GlobalMessage::Show(std::string_view) {
    if (!Instance()) return;
    Instance()->Owner().SetActive(true);
    // A repeated call restarts the full time and does not add to it.
    Instance()->visibleTimer = 0;
}

void GlobalMessage::Hide() {
    if (Instance()) Instance()->Owner().SetActive(false);
}

void GlobalMessage::Describe(Fields& fields) {
    fields.Optional("visibleTime", visibleTime);
    fields.Method("HideOnClick", [] { Hide(); });
}

void GlobalMessage::OnCreated() {
    Singleton::OnCreated();
    Owner().SetActive(false);
}

void GlobalMessage::Tick() {
    visibleTimer += Time::Delta();
    if (visibleTimer >= visibleTime) Hide();
}

}  // namespace game::inline ui
