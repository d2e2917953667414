// The one way to report analytics. It adds the default parameters and routes each event to its vendors.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singletons/SingletonMono.h"
#include "framework/services/analytics/TrackingEvent.h"

namespace zelto::tracking {

// A forward declaration is enough, since this header only holds a pointer to it. Files that read
// its fields include TrackingConfig.h.
struct TrackingConfig;

// What a level's end reports. -1 is "doesn't apply".
struct LevelResult {
    // Always reported, so a score of 0 is sent as 0, unlike the optional scores of the other level
    // reports.
    int score = 0;
    bool win = false;
    int playTime = 0;
    int actionNum = 0;
    int continueNum = 0;
    int useItemNum = 0;
    // Left empty, it is dropped from the event.
    std::string loseCause;
    // The four remaining amounts are sent even at -1, so whoever reads the events must tell -1
    // from a real 0.
    int remainTime = -1;
    int remainMove = -1;
    int remainItem = -1;
    int remainSpace = -1;
};

// One paid ad impression.
struct Impression {
    // The mediation network.
    std::string adNetwork;
    std::string medium;
    // Who served the ad.
    std::string adsSource;
    // Sent as "ad_unit_name" for mediated impressions and as "adunitid" by OnAdmobAdRevenue.
    std::string adUnitName;
    // The network's own word, such as "INTER" or "REWARDED". OnAdRevenueSdk translates it, while
    // the error reports send it as it is.
    std::string adFormat;
    std::string currency;
    // The revenue, in the unit of the currency above. It is checked against an upper limit before
    // listeners get it.
    double value = 0;
};

// In the typed reports an empty text is left out of the event.
class TrackingManager : public SingletonMono<TrackingManager> {
public:
    using Text = const std::string&;

    // Events sent before this are dropped.
    static void Init();

    // The form to use when an event carries ad details or a value beside its parameters. The event
    // is taken by value because routing rewrites its contents.
    static void SendEvent(TrackingEvent trackingEvent);
    // A null parameter is left out.
    static void SendEvent(std::string eventName, Value::Map contents = {});
    // Every later event gets it, unless it has that parameter itself. Throws for a null.
    static void SetDefaultEventParameters(Text key, Value value);
    // An empty key is ignored, an empty value isn't.
    static void SetUserProperty(Text key, Text value);
    static void OnUserLogin(Text authId);

    static void OnBootStep(int step);
    static void OnBootCompleted();
    // Counts a played day in the preferences on each call, so it must be called once per day.
    static void OnFirstLoginDay();
    // Counts a finished match on each call, and goes silent once the reported range is used up.
    static void OnMatchFinished();
    static void OnAuthSuccess();
    static void OnAuthRequired();
    static void OnAuthFailed();

    static void OnTutorialBegin(Text trackingId);
    static void OnTutorialSkipped(Text trackingId, Text step);
    // The same event as the text form, with the number turned into text.
    static void OnTutorialSkipped(Text trackingId, int step);
    static void OnTutorialCompleted(Text trackingId);
    static void OnTutorialStepCompleted(Text trackingId, Text step);
    static void OnTutorialStepCompleted(Text trackingId, int step);

    // The level reports also store the level and mode, which later revenue and purchase events
    // carry.
    static void OnLevelStart(int level, Text levelMode, int attemptNum, std::optional<int> score = {});
    static void OnLevelContinue(int level, Text levelMode, int attemptNum, Text itemUsed, Text phase,
                                std::optional<int> score = {}, Text loseCause = {});
    static void OnLevelEnd(int level, Text levelMode, int attemptNum, const LevelResult& result);
    // The fail and restart reports send fewer parameters than start, continue and end, and give
    // the level as a number only.
    static void OnLevelFail(int level, Text levelMode, int attemptNum, std::optional<int> score = {});
    static void OnLevelRestart(int level, Text levelMode, int attemptNum, std::optional<int> score = {});

    static void OnEarnCurrency(int64_t value, Text currency, Text source, Text sourceContent);
    static void OnSpendCurrency(int64_t value, Text currency, Text source, Text sourceContent);

    // The view also becomes a default parameter, so later events tell where they happened until
    // the next view is entered.
    static void OnEnterView(Text view);
    static void OnOpenPopup(Text name);
    static void OnButtonClick(Text category, Text name);

    // The reports without arguments send a bare event, without the ad details that vendors could
    // read from TrackingEvent::ads.
    static void OnAppOpenAdShow();
    static void OnAppOpenAdNoFill(Text adNetwork, Text placement);
    static void OnInterstitialShow(Text adNetwork, Text placement, Text context);
    static void OnInterstitialLoad(Text adNetwork, Text placement);
    static void OnInterstitialClick(Text adNetwork, Text placement);
    static void OnInterstitialLoadFailed(Text adNetwork, Text placement);
    static void OnInterstitialNoFill();
    static void OnBannerShow(Text adNetwork, Text placement);
    static void OnBannerLoad(Text adNetwork, Text placement);
    static void OnBannerLoadFailed(Text adNetwork, Text placement);
    static void OnBannerNoFill();
    static void OnRewardAdsLoad(Text adNetwork, Text placement);
    static void OnRewardAdsLoadFailed(Text adNetwork, Text placement);
    static void OnRewardAdsClick(Text adNetwork, Text placement, Text context);
    static void OnRewardAdsShow(Text adNetwork, Text placement, Text context);
    static void OnRewardAdsComplete(Text adNetwork, Text placement, Text context);
    static void OnRewardAdsCanceled(Text adNetwork, Text placement, Text context);
    static void OnRewardAdsNoFill();
    static void OnRewardInterShow(Text adNetwork, Text placement, Text context);
    static void OnRewardInterShowComplete(Text adNetwork, Text placement);
    static void OnRewardInterCancel(Text adNetwork, Text placement, Text context);
    static void OnRewardInterNoFill();
    static void OnNativeShow();
    static void OnNativeLoadFailed(Text adNetwork, Text placement);
    static void OnNativeNoFill();

    // Not a number, negative, or more than any one impression earns.
    static bool IsBadImpressionRevenue(double value);
    // The entry point for mediated impressions. One plausible impression leads to two events and a
    // call to onMediatedRevenue.
    static void OnAdsImpress(const Impression& impression);
    // Also called by OnAdsImpress and OnAdmobAdRevenue, so calling it as well for the same
    // impression would count its revenue twice.
    static void OnAdRevenueSdk(Text adFormat, Text currency, double value);
    static void OnAdRevenueSdkError(Text adFormat, Text currency, double value);
    // The counterpart of OnAdsImpress for impressions reported by AdMob itself, with a lower limit
    // on the revenue and its own listeners.
    static void OnAdmobAdRevenue(const Impression& impression, int precision);

    static void OnIAPPurchaseStart(Text productId);
    static void OnIAPPurchaseFailed(Text productId);
    static void OnFirstIAPPurchased();
    static void OnIAPPurchased(double price, Text currency, int quantity, Text productId, Text rewardId);

    // Plausible revenue, for attribution to pass on.
    static inline Event<const Impression&> onMediatedRevenue, onAdmobRevenue;

    // Seconds of play, kept current by the player's profile.
    static inline double lifeTime = 0;
    // Of the last level report.
    static inline int level = 1;
    // Together with level, the starting value stands in revenue and purchase events until the
    // first level report.
    static inline std::string levelMode = "Normal";

private:
    using Vendors = std::vector<TrackingVendor*>;

    void OnQuit() override;
    void CreateVendors();
    // Const for the hub, but it changes the event passed in.
    void Route(TrackingEvent& trackingEvent) const;
    static void OnAdRevenueError(const Impression& impression);

    // Null until Init, and events are dropped while it is.
    const TrackingConfig* trackingConfig = nullptr;
    // Owns the vendors. The lists below hold plain pointers into it, so a vendor removed here must
    // leave them too.
    std::vector<std::unique_ptr<TrackingVendor>> vendors;
    Vendors defaults;
    // Keyed by event name. A name that is missing goes to the defaults, while a name with an empty
    // list goes nowhere.
    OrderedMap<std::string, Vendors> customVendors;
    // Holds no nulls, as the setter refuses them. It can be filled before Init.
    Value::Map defaultEventParameters;
};

} // namespace zelto::tracking

namespace zelto {
using tracking::TrackingManager;
}
