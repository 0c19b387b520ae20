/*
 * Runs the ad layer's adapters against local versions of five outside SDKs. Four turn an SDK's
 * calls into Load, IsReady and Show on a StandInNetwork of their own, with the format reduced to a
 * type. The outcome comes back as a Report, which ReporterFor puts into that SDK's words and
 * passes to the listener, callback or named object given earlier. The fifth only answers that it
 * has started.
 */
#include "sdk/ads/standins/OutsideAdSdks.h"

#include "sdk/ads/orvaads/OrvaAds.h"
#include "sdk/ads/standins/StandInNetwork.h"

namespace sdk::inline ads {

namespace {

using Report = StandInNetwork::Report;

/// An SDK's own word for each report, in the order of `Report`.
template <class Word>
using Vocabulary = std::array<Word, 6>;

// The enum's value is the index: Report::FailedToShow is 3 and picks the fourth word. A reordered
// Report needs every list of words reordered too, as at() checks the range and not the meaning.
template <class Word>
Word Say(const Vocabulary<Word>& words, Report report) {
    return words.at(static_cast<size_t>(report));
}

class MediationStandIn final : public IMediationSdk {
public:
    void SetListener(std::function<void(const MediationEvent&)> given) override { listener = std::move(given); }
    void SetMetaData(std::string_view, std::string_view) override {}
    void SetConsent(bool) override {}
    void SetSegment(const MediationSegment&) override {}
    void Init(std::string_view) override {}
    void ValidateIntegration() override {}
    void LaunchTestSuite() override {}
    void OnApplicationPause(bool) override {}
    bool IsReady(NetworkFormat format) const override { return network.IsReady(TypeOf(format)); }
    void Load(NetworkFormat format) override { network.Load(TypeOf(format), ReporterFor(format)); }
    void Show(NetworkFormat format, std::string_view) override { network.Show(TypeOf(format), ReporterFor(format)); }
    void LoadBanner(const AdPreferences&) override { Load(NetworkFormat::Banner); }
    void SetBannerShown(bool) override {}

private:
    // The listener is looked up when the report arrives, so one set after Load still hears the
    // result. The closure holds this, so the object has to outlive its pending reports.
    StandInNetwork::Reporter ReporterFor(NetworkFormat format) {
        using enum MediationEventKind;
        return [this, format](Report report) {
            if (!listener) return;
            listener(
                {Say<MediationEventKind>({Ready, LoadFailed, Opened, ShowFailed, Rewarded, Closed}, report), format});
            if (report == Report::Opened)
                listener({.kind = ImpressionDataReady, .format = format, .impression = {.adNetwork = "stand-in"}});
        };
    }

    StandInNetwork network{"mediation"};
    std::function<void(const MediationEvent&)> listener;
};

class KidSafeStandIn final : public IKidSafeAdsSdk {
public:
    void Init(bool) override {}
    void SetUp(NetworkFormat format, Callback callback) override { callbacks[format] = std::move(callback); }
    void SetCloseButton(bool) override {}
    void Load(NetworkFormat format, int placement) override {
        network.Load(TypeOf(format), ReporterFor(format, placement));
    }
    // Readiness is kept per format: an ad loaded for placement 1 is also available for placement
    // 2.
    bool HasAdAvailable(NetworkFormat format, int) const override { return network.IsReady(TypeOf(format)); }
    void Play(NetworkFormat format, int placement) override {
        network.Show(TypeOf(format), ReporterFor(format, placement));
    }

private:
    // Copies the callback when the request is made. A later SetUp reaches later requests only, and
    // a request made before SetUp carries an empty callback, whose reports are dropped.
    StandInNetwork::Reporter ReporterFor(NetworkFormat format, int placement) {
        using enum KidSafeAdEvent;
        return [callback = callbacks[format], placement](Report report) {
            if (callback)
                callback(placement, Say<KidSafeAdEvent>({Loaded, Empty, Shown, FailedToShow, Ended, Closed}, report));
        };
    }

    StandInNetwork network{"kid_safe"};
    std::map<NetworkFormat, Callback> callbacks;
};

class KidsStandIn final : public IKidsAdsSdk {
public:
    void Init(std::string_view, std::string_view, Listener given) override { listener = std::move(given); }
    void Load(NetworkFormat format) override { network.Load(TypeOf(format), ReporterFor(format)); }
    bool IsLoaded(NetworkFormat format) const override { return network.IsReady(TypeOf(format)); }
    void Show(NetworkFormat format) override { network.Show(TypeOf(format), ReporterFor(format)); }

private:
    StandInNetwork::Reporter ReporterFor(NetworkFormat format) {
        using enum KidsAdEvent;
        return [this, format](Report report) {
            if (listener)
                listener(format, Say<KidsAdEvent>(
                                     {Loaded, FailedToLoad, Impression, FailedToShow, RewardReceived, Closed}, report));
        };
    }

    StandInNetwork network{"kids"};
    Listener listener;
};

class OwnAdsStandIn final : public INativeAdLibrary {
public:
    // The method's name is the whole command: where a format's name ends it, the part before is
    // the verb, so "load" plus that name loads the format. Any other leftover does nothing, and
    // the result is a default one in every case.
    NativeResult CallStatic(std::string_view method, const std::vector<NativeArgument>& arguments) override {
        for (const OrvaAdFormatInfo& format : OrvaAdFormatInfo::All()) {
            // Both kinds of video come from one cache.
            const auto type = format.type == AdData::TYPE_INTERSTITIAL_VIDEO ? AdData::TYPE_VIDEO : format.type;
            // One object name serves all formats and the last one given wins. It has to arrive
            // before a load or show, or the messages go out under an empty name.
            if (method == format.setEvents) objectName = std::get<std::string>(arguments.at(0));
            if (!method.ends_with(format.name)) continue;
            const std::string_view verb = method.substr(0, method.size() - format.name.size());
            if (verb == "load") network.Load(type, ReporterFor(format));
            if (verb != "show" && verb != "showCached") continue;
            // A panel answers within this call and bypasses the network, so it needs no load, puts
            // up no placeholder and pauses nothing.
            if (format.format == OrvaAdFormat::Panel) {
                OrvaAds::SendMessage(objectName, format.Receiver(OrvaAdsEventKind::Show), "");
            } else {
                // The cache is shared but the reporter is not: a loaded interstitial video can be
                // used up by a show of plain video, whose messages then go to the plain video's
                // receivers.
                network.Show(type, ReporterFor(format));
            }
        }
        return {};
    }

private:
    StandInNetwork::Reporter ReporterFor(const OrvaAdFormatInfo& format) {
        using enum OrvaAdsEventKind;
        // Holds the format by reference, so the entries of All() have to live until the last
        // report.
        return [this, &format](Report report) {
            const auto kind = Say<OrvaAdsEventKind>({Loaded, NoFill, Opened, Error, Completed, Closed}, report);
            OrvaAds::SendMessage(objectName, format.Receiver(kind), kind == Error ? "SHOW_ERROR" : "");
        };
    }

    StandInNetwork network{"own_ads"};
    std::string objectName;
};

class AdQualityStandIn final : public IAdQualitySdk {
public:
    void SetUserConsent(bool) override {}
    void Initialize(const std::string&, const AdQualitySdkConfig& config) override {
        // Success is reported before Initialize returns, so whatever the callback uses has to be
        // ready by then.
        config.callback.adQualitySdkInitSuccess();
    }
};

}  // namespace

OutsideAdSdks OutsideAdSdks::StandIns() {
    return {std::make_unique<MediationStandIn>(), std::make_unique<KidSafeStandIn>(), std::make_unique<KidsStandIn>(),
            std::make_unique<OwnAdsStandIn>(), std::make_unique<AdQualityStandIn>()};
}

}  // namespace sdk::inline ads
