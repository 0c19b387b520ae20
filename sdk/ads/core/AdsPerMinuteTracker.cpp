/*
 * Raises an event with the number of ads watched when play time reaches a milestone, and keeps its
 * progress in saved data between runs. All of it works on one `State` obtained through `Global`.
 * `Update` calls `Init` until saved data is ready; from then on it compares the total play time
 * with the next milestone, raises the event and saves. Counts are the totals of earlier runs plus
 * this run's counters, added whenever they are read.
 */
#include "sdk/ads/core/AdsPerMinuteTracker.h"

#include "engine/core/Strings.h"
#include "sdk/ads/AdServices.h"
#include "sdk/core/SavedData.h"

namespace sdk::inline ads {

namespace {

constexpr std::array MINUTES_TO_TRACK = {30, 60, 120, 300};

struct AdsPerMinuteTrackerData {
    /// Nothing for a text that is damaged.
    static std::optional<AdsPerMinuteTrackerData> Parse(std::string_view text) {
        std::vector<int> fields;
        for (const std::string& field : Strings::Split(text, '|')) {
            const auto number = Strings::ParseInt(field);
            if (!number) return std::nullopt;
            fields.push_back(*number);
        }
        // Fields beyond the fifth are ignored.
        if (fields.size() < 5) return std::nullopt;
        return AdsPerMinuteTrackerData{fields[0] == 1, fields[1], fields[2], fields[3], fields[4]};
    }

    int CurrentIntersitials() const {
        return totalInterstitials + AdServices::shown().interstitials_shown +
               AdServices::shown().interstitial_videos_shown;
    }
    int CurrentRewarded() const { return totalRewarded + AdServices::shown().rewarded_videos_shown; }
    int CurrentPlayables() const { return totalPlayable + AdServices::shown().playables_shown; }

    // Writes the sums but leaves the totals in memory as they were loaded, so saving twice counts
    // nothing twice. With 12 interstitials from earlier runs and 4 in this one, each save writes
    // 16, and the next run starts from 16.
    std::string ToSavedDataString() const {
        return fmt::format("{:d}|{}|{}|{}|{}", enabled, lastMinuteTracked, CurrentIntersitials(), CurrentRewarded(),
                           CurrentPlayables());
    }

    bool enabled = true;
    int lastMinuteTracked = 0;
    /// Of earlier runs.
    int totalInterstitials = 0;
    int totalRewarded = 0;
    int totalPlayable = 0;
};

struct State {
    bool initialized = false;
    std::optional<AdsPerMinuteTrackerData> data;
    Event<const std::string&, const std::map<std::string, int>&> onAdsWatched;
};

}  // namespace

void AdsPerMinuteTracker::Init() {
    State& state = Global<State>();
    // The order matters: while saved data is not ready the flag stays unset, so `Update` tries
    // again.
    if (!SavedData::initialized() || std::exchange(state.initialized, true)) return;
    if (SavedData::first_run()) {
        Log::Info("User first run, AdsPerMinuteTracker will be enabled.");
        state.data = AdsPerMinuteTrackerData();
    } else {
        // If the text does not parse, `data` stays empty, which turns tracking off and keeps
        // `SaveData` from writing.
        state.data = AdsPerMinuteTrackerData::Parse(SavedData::GetJSON(ADS_OVER_TIME_SAVEDATA_KEY));
    }
}

void AdsPerMinuteTracker::Update() {
    if (!Global<State>().initialized) return Init();
    if (!IsEnabled()) return;
    AdsPerMinuteTrackerData& data = *Global<State>().data;
    // Finds the first milestone above the last one reported: after 30 that is 60. One call reports
    // at most one milestone, so at 130 minutes with 30 reported last, two calls raise 60 and then
    // 120.
    const auto next = std::ranges::upper_bound(MINUTES_TO_TRACK, data.lastMinuteTracked);
    if (next == MINUTES_TO_TRACK.end() || SavedData::total_play_time() / 60 < *next) return;
    OnAdsWatched().Raise(fmt::format("ads_in_{}_mins", *next), {{"rewardedWatched", data.CurrentRewarded()},
                                                                {"interstitialWatched", data.CurrentIntersitials()},
                                                                {"playableWatched", data.CurrentPlayables()}});
    // Saved at once, so that a restart does not report the same milestone again.
    data.lastMinuteTracked = *next;
    SaveData();
}

void AdsPerMinuteTracker::SaveData() {
    if (const auto& data = Global<State>().data)
        SavedData::SetJSON(ADS_OVER_TIME_SAVEDATA_KEY, data->ToSavedDataString());
}

bool AdsPerMinuteTracker::IsEnabled() {
    return Global<State>().data && Global<State>().data->enabled;
}

Event<const std::string&, const std::map<std::string, int>&>& AdsPerMinuteTracker::OnAdsWatched() {
    return Global<State>().onAdsWatched;
}

}  // namespace sdk::inline ads
