#include "game/ui/GameUIModule.h"

#include "engine/content/ContentTypes.h"
#include "game/ui/FadeController.h"
#include "game/ui/buttons/AnimatableButton.h"
#include "game/ui/buttons/AnimatableButtonToggle.h"
#include "game/ui/buttons/AnimatableButtonWithCurve.h"
#include "game/ui/buttons/HoldButton.h"
#include "game/ui/buttons/MultipleImageButton.h"
#include "game/ui/buttons/UIAnimatedButton.h"
#include "game/ui/buttons/UIClickDisabled.h"
#include "game/ui/hints/ExclamationMark.h"
#include "game/ui/hints/Hint.h"
#include "game/ui/hints/HintHand.h"
#include "game/ui/hints/HintManager.h"
#include "game/ui/hints/OneTimeHighlight.h"
#include "game/ui/popups/GlobalMessage.h"
#include "game/ui/popups/MessagePopup.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupButtonNotification.h"
#include "game/ui/popups/PopupController.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/progress/ProgressBar.h"
#include "game/ui/timers/CoolDownTimer.h"
#include "game/ui/timers/GenericTimer.h"
#include "game/ui/timers/SpeedUpTimer.h"
#include "game/ui/timers/TextTimer.h"
#include "game/ui/timers/Timer.h"

namespace game::inline ui {

void StartGameUIModule() {
    ContentTypes::AddComponents<AnimatableButton, AnimatableButtonToggle, AnimatableButtonWithCurve, HoldButton,
                                MultipleImageButton, UIAnimatedButton, UIAnimatedButtonExtra,
                                UIAnimatedButtonEventTrigger, UIAnimatedToggleEventTrigger, UIClickDisabled>();
    ContentTypes::AddComponents<ExclamationMark, Hint, HintHand, HintManager, OneTimeHighlight>();
    ContentTypes::AddComponents<GlobalMessage, MessagePopup, UIButtonClosePopupOnClick, PopupButtonNotification,
                                PopupController, PopupsManager>();
    ContentTypes::AddComponents<ProgressBar>();
    ContentTypes::AddComponents<CoolDownTimer, GenericTimer, TimerCanvas, SpeedUpTimer, TextTimer, Timer>();
    ContentTypes::AddComponents<FadeController>();
}

}  // namespace game::inline ui
