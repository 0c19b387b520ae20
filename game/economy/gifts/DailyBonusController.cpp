/*
 * Runs the seven-card egg board from saved progress: what can be claimed is worked out afresh from
 * the day index and date in SavedData, not from fields. ShowPanel leads to Show, which starts the
 * first-time or the regular opening; both deal the cards and end in ShowButtons. A tap goes to
 * BeginClaiming, which saves the claim first and then gives the egg's animation a callback to
 * CompleteClaim. From there ReportClaimComplete follows, either after a short timer or, on the
 * last day, through FinalSequence. The openings and the finale share one task handle, so the old
 * task is stopped before a new one starts.
 */
#include "game/economy/gifts/DailyBonusController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/economy/gifts/DailyBonusAnimations.h"
#include "game/economy/gifts/DailyBonusDayButton.h"
#include "game/frame/audio/SoundController.h"
#include "game/frame/rooms/GiftList.h"
#include "game/ui/analytics/AnalyticsTracker.h"
#include "game/ui/layout/Backgrounds.h"
#include "sdk/core/SavedData.h"

namespace game::inline economy {

namespace {

constexpr std::string_view DAILY_BONUS_INDEX_KEY = "dailyBonusIndex";
constexpr std::string_view DAILY_BONUS_DATE_KEY = "dailyBonusDate";
constexpr std::string_view DAILY_BONUS_CLAIMED_KEY = "dailyBonusClaimed";
// Both writes and reads back the saved claim time. With another pattern, dates already saved might
// no longer parse.
constexpr std::string_view DATE_PATTERN = "MM/dd/yyyy HH:mm:ss";

constexpr float DIM_TIME = 0.3f;
constexpr float POP_TIME = AnimatableButton::SHOW_TIME;
constexpr float EGG_GLIDE_TIME = 1.5f;
constexpr float EGG_DROP_HEIGHT = 1200;
constexpr float LONGEST_CELEBRATION = 4;

/// Where on the main room's floor the boxes are left.
constexpr Vec2 GIFT_X{-11, -4};
constexpr Vec2 GIFT_Z{-4, -3.5f};

// Held in memory and not written to SavedData, unlike the index and the date.
struct State {
    bool shownFirstTimeSequence = false;
    bool claimedToday = false;
};

// Puts a box on the gift list at a random spot, with x from -11 to -4 and z from -4 to -3.5. The
// amount travels with the box; no coin balance is changed here.
void SaveCoinGift(int amount) {
    GiftList::Append({.x = Random::Range(GIFT_X),
                      .z = Random::Range(GIFT_Z),
                      .type = GiftboxType::Coins,
                      .coinAmount = amount,
                      .giftIndex = static_cast<uint8_t>(GiftList::ToyGiftIndex() - 1)});
}

void PutAway(AnimatableButton& button) {
    button.Hide(POP_TIME);
    button.Disable();
}

}  // namespace

// The values 1 to 6 come back as they are: a stored 3 means that three days are claimed and that
// buttons[3], the fourth card, is next. Values outside -1 to 7 count as 0, a fresh start.
int DailyBonusController::UpcomingDayIndex() {
    const int stored = SavedData::GetInt(DAILY_BONUS_INDEX_KEY);
    // Seven stays behind when the game is left before the last piece has landed.
    if (stored == MAX_DAYS || stored == ALL_CLAIMED) return ALL_CLAIMED;
    return stored > 0 && stored < MAX_DAYS ? stored : 0;
}

// Text that does not parse gives the date of a default DateTime. Date() drops the time of day, so
// that CanGiveDailyBonus compares whole days.
DateTime DailyBonusController::LastTimeTakenDate() {
    return DateTime::ParseExact(SavedData::GetString(DAILY_BONUS_DATE_KEY), DATE_PATTERN).value_or(DateTime()).Date();
}

// Calendar days count, not hours: a claim at 23:59 allows the next at 00:00. The comparison is
// strict, so a saved date later than today, as after the clock is set back, refuses a claim too.
bool DailyBonusController::CanGiveDailyBonus() {
    return UpcomingDayIndex() != ALL_CLAIMED && LastTimeTakenDate() < WallClock::Today();
}

bool DailyBonusController::DailyBonusRewardClaimed() {
    return SavedData::GetInt(DAILY_BONUS_CLAIMED_KEY) == 1;
}

void DailyBonusController::SetDailyBonusRewardClaimed(bool claimed) {
    SavedData::SetInt(DAILY_BONUS_CLAIMED_KEY, claimed);
}

// Replaces a callback still held from an earlier opening. Without an instance the new one is
// dropped uncalled.
void DailyBonusController::ShowPanel(std::function<void()> onClaimComplete) {
    if (!Instance()) return;
    Instance()->OnClaimComplete = std::move(onClaimComplete);
    Instance()->Show();
}

void DailyBonusController::Describe(Fields& fields) {
    fields.Required("claimButton", claimButton);
    fields.Required("exitBtn", exitBtn);
    fields.Required("overlay", overlay);
    fields.Required("boardContainer", boardContainer);
    fields.Required("eggAnim", eggAnim);
    fields.Required("eggGlow", eggGlow);
    fields.Required("buttons", buttons);
    fields.Required("coinsAmount", coinsAmount);
    fields.Required("appearSfx", appearSfx);
    fields.Required("boardAppearSfx", boardAppearSfx);
    fields.Required("introEggSfx", introEggSfx);
    fields.Required("collectSound", collectSound);
    fields.Required("particles", particles);
    fields.Required("completeParticles", completeParticles);
    fields.Optional("centerPos", centerPos);
    fields.Optional("eggPosInGlow", eggPosInGlow);
    fields.Optional("eggScale", eggScale);
}

// The claim button and the seven cards share one handler; BeginClaiming itself decides whether a
// tap counts.
void DailyBonusController::OnCreated() {
    Singleton::OnCreated();
    boardContainer->SetLocalScale(0);
    Listen(exitBtn->OnClick, [this] { Hide(); });
    Listen(claimButton->OnClick, [this] { BeginClaiming(); });
    for (int day = 0; day < MAX_DAYS; ++day) {
        buttons[day]->SetCoins(coinsAmount[day]);
        Listen(buttons[day]->OnClick, [this] { BeginClaiming(); });
    }
}

void DailyBonusController::OnStarted() {
    overlay->DisableOverlay(0);
    // The upcoming index equals the number of pieces already won: 3 shows three pieces, and
    // ALL_CLAIMED passes on the -1 that means the whole egg.
    eggAnim->InitEggAnimation(UpcomingDayIndex());
    eggAnim->Owner().SetActive(false);
}

void DailyBonusController::Show() {
    eggAnim->Owner().SetActive(true);
    overlay->EnableOverlay(DIM_TIME);
    exitBtn->Hide(0);
    claimButton->Hide(0);
    for (const auto& button : buttons) button->Disappear();

    // The long opening needs both: no day claimed yet, and no earlier run through it, since
    // FirstTimeSequence sets the flag at its very end.
    const bool isFirstTime = UpcomingDayIndex() == 0 && !Global<State>().shownFirstTimeSequence;
    sequence.Stop();
    sequence = Start(isFirstTime ? FirstTimeSequence() : RegularSequence());
}

void DailyBonusController::Hide() {
    overlay->DisableOverlay(DIM_TIME);
    ScaleBoard(0, 0.1f, Ease::InSine);
    eggAnim->StopBeckoning();
    // Switched off on its own, because after the finale the egg hangs under the controller's
    // object, where shrinking the board does not hide it.
    eggAnim->Owner().SetActive(false);
    PutAway(*claimButton);
    PutAway(*exitBtn);
    for (const auto& button : buttons) button->Disappear();
}

Task DailyBonusController::FirstTimeSequence() {
    Object& egg = eggAnim->Owner();
    // Under the controller's own object the egg escapes the zero scale that OpenBoard gives the
    // glow. With the default centerPos it starts at y = -300 + 1200 = 900 and falls to -300.
    egg.SetParent(&Owner());
    egg.SetLocalScale(eggScale);
    egg.SetLocalPosition(centerPos + Vec3(0, EGG_DROP_HEIGHT, 0));
    OpenBoard();
    co_await Seconds(POP_TIME);

    Tween::MoveLocal(egg, centerPos, 0.35f).Ease(Ease::InSine);
    Tween::Scale(egg, eggScale * 1.5f, 0.8f).Ease(Ease::OutSine);
    eggAnim->TryShowExplodingEgg();
    SoundController::PlaySound(introEggSfx);
    co_await Seconds(1.2f);

    // Aims at the spot that PutEggInGlow gives the egg later, so that the change of parent need
    // not show. The glide takes 1.5 seconds but the wait below 1.2; the other 0.3 pass while Deal
    // lays out the cards, which takes 7 * 0.05 = 0.35.
    Tween::MoveLocal(egg, Owner().ToLocal(eggGlow->Position()) + eggPosInGlow, EGG_GLIDE_TIME).Ease(Ease::OutSine);
    Tween::Scale(egg, eggScale, EGG_GLIDE_TIME).Ease(Ease::OutSine);
    co_await Seconds(1.2f);

    co_await Deal(0.05f, 0.1f);
    PutEggInGlow();
    ShowButtons(CanGiveDailyBonus());
    Global<State>().shownFirstTimeSequence = true;
}

Task DailyBonusController::RegularSequence() {
    PutEggInGlow();
    // The finale leaves the completed egg looping; this puts the still, whole egg back.
    if (UpcomingDayIndex() == ALL_CLAIMED) eggAnim->InitEggAnimation(ALL_CLAIMED);
    OpenBoard();
    co_await Seconds(0.05f);

    co_await Deal(0.1f, 0.25f);
    ShowButtons(CanGiveDailyBonus() && !Global<State>().claimedToday);
}

void DailyBonusController::OpenBoard() {
    eggGlow->SetLocalScale(0);
    ScaleBoard(1, POP_TIME, Ease::OutBack);
    SoundController::PlaySound(boardAppearSfx);
}

void DailyBonusController::ScaleBoard(float scale, float time, Ease ease) {
    // An earlier tween still running would keep pulling the board towards its old target.
    boardTween.Cancel();
    boardTween = Tween::Scale(*boardContainer, scale, time).Ease(ease);
}

// With upcoming 2 and today's claim made, cards 0 and 1 appear claimed, card 2 gets the tomorrow
// sign and 3 to 6 look closed. With ALL_CLAIMED, -1 matches no card and all appear claimed. The
// sign has to come after Appear, which hides it.
Task DailyBonusController::Deal(float interval, float glowTime) {
    const int upcoming = UpcomingDayIndex();
    const bool canClaim = CanGiveDailyBonus();
    for (int day = 0; day < MAX_DAYS; ++day) {
        buttons[day]->Appear(day < upcoming || upcoming == ALL_CLAIMED, day == upcoming && canClaim);
        if (day == upcoming && !canClaim) buttons[day]->ShowTomorrowSign(true);
        SoundController::PlaySound(appearSfx[day]);
        co_await Seconds(interval);
    }
    Tween::Scale(*eggGlow, 1, glowTime).Ease(Ease::OutBack);
    SoundController::PlaySound(appearSfx.back());
    co_await Seconds(POP_TIME);
}

void DailyBonusController::PutEggInGlow() {
    Object& egg = eggAnim->Owner();
    // A glide still under way would go on moving the egg after its place is set here.
    Tween::CancelAll(egg);
    egg.SetParent(eggGlow.Get(), Keep::Local);
    egg.SetLocalPosition(eggPosInGlow);
    egg.SetLocalScale(eggScale);
}

void DailyBonusController::ShowButtons(bool withClaim) {
    exitBtn->Show(POP_TIME);
    exitBtn->Enable();
    // The day's own button claims the piece even where the claim button stays away, after a claim earlier in this run.
    if (CanGiveDailyBonus()) eggAnim->Beckon(UpcomingDayIndex() + 1);
    if (!withClaim) return;
    claimButton->Show(POP_TIME);
    claimButton->Enable();
}

void DailyBonusController::BeginClaiming() {
    // Also turns away a second tap while the piece is in flight, as the date saved below makes
    // this check fail.
    if (!CanGiveDailyBonus()) return;
    const int day = UpcomingDayIndex();
    if (day == 0) AnalyticsTracker::TrackCustom("Daily bonus", "First day");
    if (day == MAX_DAYS - 1) AnalyticsTracker::TrackCustom("Daily bonus", "Last day");

    Global<State>().claimedToday = true;
    SaveCoinGift(coinsAmount[day]);
    SavedData::SetString(DAILY_BONUS_DATE_KEY, WallClock::Now().Format(DATE_PATTERN));
    // Saved before the animation, so leaving during it keeps the claim. From here on
    // UpcomingDayIndex no longer gives this day, which is why `day` is captured for the callback.
    // On the last day 6 + 1 stores 7, until CompleteClaim writes ALL_CLAIMED.
    SavedData::SetInt(DAILY_BONUS_INDEX_KEY, day + 1);

    PutAway(*claimButton);
    eggAnim->StopBeckoning();
    particles->Owner().SetPosition(buttons[day]->Owner().Position());
    particles->Play();
    SoundController::PlaySound(collectSound);
    eggAnim->ClaimPart(day + 1, [this, day] { CompleteClaim(day); });
}

// Days 0 to 5 mark the next card for tomorrow and report after a second. Day 6 reports through
// FinalSequence instead, once the celebration is over.
void DailyBonusController::CompleteClaim(int day) {
    buttons[day]->MarkClaimed();
    if (day + 1 < MAX_DAYS) {
        buttons[day + 1]->ShowTomorrowSign(false);
        After(1, [this] { ReportClaimComplete(); });
        return;
    }
    SavedData::SetInt(DAILY_BONUS_INDEX_KEY, ALL_CLAIMED);
    sequence.Stop();
    sequence = Start(FinalSequence());
}

Task DailyBonusController::FinalSequence() {
    constexpr float CARD_INTERVAL = 0.02f;
    Object& egg = eggAnim->Owner();
    // Has to come before the move below, as centerPos is a place within the controller's object
    // and not within the glow.
    egg.SetParent(&Owner());
    eggAnim->GlueUpEgg();
    for (const auto& button : buttons) {
        button->Disappear();
        co_await Seconds(CARD_INTERVAL);
    }
    co_await Seconds(CARD_INTERVAL);

    PutAway(*exitBtn);
    co_await Seconds(POP_TIME);

    ScaleBoard(0, 0, Ease::Linear);
    Tween::MoveLocal(egg, centerPos, EGG_GLIDE_TIME).Ease(Ease::OutSine);
    Tween::Scale(egg, egg.LocalScale() * 1.25f, EGG_GLIDE_TIME);
    // Half a second shorter than the glide, so the completed egg and its effects begin before it
    // comes to rest.
    co_await Seconds(1);

    eggAnim->ShowCompletedEgg();
    for (const auto& effect : completeParticles) effect->Play();
    const double end = Time::Now() + LONGEST_CELEBRATION;
    co_await Until([end] { return Input::PrimaryWentDown() || Time::Now() >= end; });

    for (const auto& effect : completeParticles) effect->Stop();
    ReportClaimComplete();
    Hide();
}

// Empties the field before the call, so a callback runs at most once and may itself set a new one
// through ShowPanel. With none set, nothing happens.
void DailyBonusController::ReportClaimComplete() {
    if (const auto callback = std::exchange(OnClaimComplete, {})) callback();
}

// Passes no callback, which also clears one left by an opening that ended without a claim.
void DailyBonusAppearButton::OnActivated() {
    ListenWhileActive(Owner().RequireComponent<AnimatableButton>().OnClick, [] { DailyBonusController::ShowPanel(); });
}

}  // namespace game::inline economy
