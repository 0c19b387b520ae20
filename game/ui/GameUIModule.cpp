/*
 * Passes this module's component types to ContentTypes in groups that follow the folders of the
 * includes, with the two fades last in calls of their own. Including a header registers nothing: a
 * type counts only once it is named in one of the lists. Several headers supply more than one
 * type, so the includes and the lists do not match name for name. A new component therefore needs
 * its declaration included above and its name added to the group of its folder.
 */
#include "game/ui/GameUIModule.h"

#include "engine/content/ContentTypes.h"
#include "game/ui/Fade.h"
#include "game/ui/FadeController.h"
#include "game/ui/buttons/AnimatableButton.h"
#include "game/ui/buttons/AnimatableButtonToggle.h"
#include "game/ui/buttons/AnimatableButtonWithCurve.h"
#include "game/ui/buttons/HoldButton.h"
#include "game/ui/buttons/MultipleImageButton.h"
#include "game/ui/buttons/UIAnimatedButton.h"
#include "game/ui/buttons/UIClickDisabled.h"
#include "game/ui/effects/AutoRotateParticles.h"
#include "game/ui/effects/ParticleEffects.h"
#include "game/ui/effects/ParticlesController.h"
#include "game/ui/effects/ParticlesDatabase.h"
#include "game/ui/effects/ParticlesPlayer.h"
#include "game/ui/effects/ShinySprite.h"
#include "game/ui/games/GameButton.h"
#include "game/ui/games/GamesPopup.h"
#include "game/ui/hints/ExclamationMark.h"
#include "game/ui/hints/Hint.h"
#include "game/ui/hints/HintHand.h"
#include "game/ui/hints/HintManager.h"
#include "game/ui/hints/OneTimeHighlight.h"
#include "game/ui/layout/Backgrounds.h"
#include "game/ui/layout/DimensionChangeBehaviour.h"
#include "game/ui/layout/DimensionsChangeListener.h"
#include "game/ui/layout/LayoutFixes.h"
#include "game/ui/layout/UIAspectListener.h"
#include "game/ui/layout/UIScrollRectContentScaler.h"
#include "game/ui/lerps/AnimatedImage.h"
#include "game/ui/lerps/ColorLerp.h"
#include "game/ui/lerps/LerpColor.h"
#include "game/ui/lerps/LerpPosition.h"
#include "game/ui/lerps/LerpScale.h"
#include "game/ui/motion/AttachRope.h"
#include "game/ui/motion/FloatingObject.h"
#include "game/ui/motion/GoToTarget.h"
#include "game/ui/motion/Lifetime.h"
#include "game/ui/motion/MeshRenderedLayer.h"
#include "game/ui/motion/MirrorTargetMovement.h"
#include "game/ui/motion/ObjectShake.h"
#include "game/ui/motion/Shadow.h"
#include "game/ui/motion/TweenLoops.h"
#include "game/ui/motion/ZoomTarget.h"
#include "game/ui/popups/GlobalMessage.h"
#include "game/ui/popups/MessagePopup.h"
#include "game/ui/popups/MinigamePopups.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupButtonNotification.h"
#include "game/ui/popups/PopupCloseButton.h"
#include "game/ui/popups/PopupController.h"
#include "game/ui/popups/PopupsManager.h"
#include "game/ui/progress/GenericProgressBarUI.h"
#include "game/ui/progress/ProgressBar.h"
#include "game/ui/progress/ProgressBarWithParticles.h"
#include "game/ui/scrolling/ArrowScroll.h"
#include "game/ui/scrolling/Parallax.h"
#include "game/ui/scrolling/UIBoard.h"
#include "game/ui/scrolling/UIBoardCarousel.h"
#include "game/ui/scrolling/UIFollowXPosition.h"
#include "game/ui/timers/CoolDownTimer.h"
#include "game/ui/timers/GenericTimer.h"
#include "game/ui/timers/SpeedUpTimer.h"
#include "game/ui/timers/TextTimer.h"
#include "game/ui/timers/Timer.h"

namespace game::inline ui {

void StartGameUIModule() {
    // UIAnimatedButtonExtra and the two event triggers have no header of their own name among the
    // includes; they arrive through the others.
    ContentTypes::AddComponents<AnimatableButton, AnimatableButtonToggle, AnimatableButtonWithCurve, HoldButton,
                                MultipleImageButton, UIAnimatedButton, UIAnimatedButtonExtra,
                                UIAnimatedButtonEventTrigger, UIAnimatedToggleEventTrigger, UIClickDisabled>();
    // The names differ in both directions here: ParticlesPlayer.h has no type of its name in the
    // list, while SimpleParticlesWithSfx and ParticlesCallback have no header of theirs.
    ContentTypes::AddComponents<AutoRotateParticles, ParticleEffects, SimpleParticlesWithSfx, ParticlesController,
                                ParticlesDatabase, ParticlesCallback, ShinySprite>();
    ContentTypes::AddComponents<GameButton, GameButtonShowObject, GamesPopup>();
    ContentTypes::AddComponents<ExclamationMark, Hint, HintHand, HintManager, OneTimeHighlight>();
    // DimensionChangeBehaviour and DimensionsChangeListener are two types with nearly the same
    // name, and both must stay. Only those two, UIAspectListener and UIScrollRectContentScaler
    // have a header named after them; Backgrounds.h and LayoutFixes.h are named after no type in
    // this list.
    ContentTypes::AddComponents<BackgroundUI, BackgroundOverlay, FullScreenSprite, UIScrollableBackground,
                                DimensionChangeBehaviour, DimensionsChangeListener, RefreshContentSizeFitter,
                                CanvasContainerResize, ScalerUI, UIScrollbarFix, StayInPositionOnActivated,
                                StayInCurrentSiblingIndex, UIAspectListener, UIScrollRectContentScaler>();
    // ColorLerp and LerpColor are separate types, so neither entry stands in for the other.
    ContentTypes::AddComponents<AnimatedImage, ColorLerp, LerpColor, LerpColorMultiple, LerpPosition, LerpScale,
                                LerpScaleMultiple>();
    // Lifetime.h and TweenLoops.h are likewise named after no type here, so look for a type by its
    // declaration and not by a file name.
    ContentTypes::AddComponents<AttachRope, FloatingObject, GoToTarget, DestroyTimer, DestroySelf, DestroyIfInvisible,
                                MeshRenderedLayer, MirrorTargetMovement, ObjectShake, Shadow, FollowingShadow,
                                GlowAnimation, PulsateAnimation, ScaleAnimation, SpinAnimation, UIPulsate,
                                ZoomTarget>();
    // PopupBase.h is included, but PopupBase itself is not registered here. FadeController depends
    // on GlobalMessage from this group, since each FadeOut hides it.
    ContentTypes::AddComponents<GlobalMessage, MessagePopup, PopupMinigameWin, PopupMinigameLose,
                                PopupWatchAdToContinue, UIButtonClosePopupOnClick, PopupButtonNotification,
                                PopupCloseButton, PopupController, PopupsManager>();
    ContentTypes::AddComponents<GenericProgressBarUI, ProgressBar, ProgressBarWithParticles>();
    // There is no plain Parallax in the list, just the horizontal and the vertical type.
    ContentTypes::AddComponents<ArrowScroll, HorizontalParallax, VerticalParallax, UIBoard, UIBoardArrow,
                                UIBoardCarousel, UIFollowXPosition>();
    ContentTypes::AddComponents<CoolDownTimer, GenericTimer, TimerCanvas, SpeedUpTimer, TextTimer, Timer>();
    // FadeController and Fade share no state: the first changes alpha over time through a
    // singleton, the second swaps a colour in one Tick and is found as the instance created last.
    ContentTypes::AddComponents<FadeController>();
    ContentTypes::AddComponents<Fade>();
}

}  // namespace game::inline ui
