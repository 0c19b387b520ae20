#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/DateTime.h"
#include "engine/core/Tween.h"
#include "game/frame/Singleton.h"

namespace engine::inline audio {
struct AudioClip;
}

namespace engine::inline render {
class ParticleSystem;
}

namespace game::inline ui {
class AnimatableButton;
class BackgroundOverlay;
}  // namespace game::inline ui

namespace game::inline economy {

class DailyBonusAnimations;
class DailyBonusDayButton;

/// The seven-day board of the title screen. Each calendar day one claim puts a box of coins in the main room and glues
/// a piece on to the egg; the whole egg is a creature, which the roster hands out. Missed days are not lost.
class DailyBonusController final : public Singleton<DailyBonusController> {
public:
    static constexpr int MAX_DAYS = 7;
    /// The upcoming day, once there is none.
    static constexpr int ALL_CLAIMED = -1;

    /// The day to claim next, from 0.
    static int UpcomingDayIndex();
    /// Midnight before the last claim.
    static DateTime LastTimeTakenDate();
    static bool CanGiveDailyBonus();
    /// The same, and there is a board to claim it on.
    static bool IsDailyBonusAvailable() { return Instance() && CanGiveDailyBonus(); }

    /// Whether the finished egg is still to be handed out.
    static bool IsDailyBonusRewardAvailable() {
        return UpcomingDayIndex() == ALL_CLAIMED && !DailyBonusRewardClaimed();
    }
    static bool DailyBonusRewardClaimed();
    static void SetDailyBonusRewardClaimed(bool claimed);

    /// Opens the board, if there is one. It calls back once a claim has been celebrated.
    static void ShowPanel(std::function<void()> onClaimComplete = {});

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;

private:
    void Show();
    void Hide();
    Task FirstTimeSequence();
    Task RegularSequence();
    void OpenBoard();
    void ScaleBoard(float scale, float time, Ease ease);
    /// Deals the cards one by one, and then the glow behind the egg.
    Task Deal(float interval, float glowTime);
    void PutEggInGlow();
    void ShowButtons(bool withClaim);

    void BeginClaiming();
    void CompleteClaim(int day);
    Task FinalSequence();
    void ReportClaimComplete();

    Handle<AnimatableButton> claimButton;
    Handle<AnimatableButton> exitBtn;
    Handle<BackgroundOverlay> overlay;
    Handle<Object> boardContainer;
    Handle<DailyBonusAnimations> eggAnim;
    Handle<Object> eggGlow;
    std::array<Handle<DailyBonusDayButton>, MAX_DAYS> buttons;
    std::array<int, MAX_DAYS> coinsAmount{};

    /// One for each card, and the last for the glow.
    std::array<Asset<AudioClip>, MAX_DAYS + 1> appearSfx;
    Asset<AudioClip> boardAppearSfx;
    Asset<AudioClip> introEggSfx;
    Asset<AudioClip> collectSound;
    /// Bursts on the card that is claimed.
    Handle<ParticleSystem> particles;
    std::vector<Handle<ParticleSystem>> completeParticles;

    /// Where the egg stands while it has the stage to itself.
    Vec3 centerPos{0, -300, 0};
    Vec3 eggPosInGlow{0, -182, 0};
    Vec3 eggScale{0.212f, 0.212f, 1};

    std::function<void()> OnClaimComplete;
    /// The opening, or the final celebration.
    TaskHandle sequence;
    Tween boardTween;
};

/// Makes the button beside it open the board, whether or not there is anything to claim.
class DailyBonusAppearButton final : public Component {
public:
    void OnActivated() override;
};

}  // namespace game::inline economy
