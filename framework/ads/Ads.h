// The one entry point through which the app uses ads. docs/ads.md follows a request from here to the screen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/ads/config/AdsSettings.h"
#include "framework/ads/config/AdsType.h"
#include "framework/core/observers/ObserverProvider.h"
#include "framework/core/singletons/SingletonMono.h"

namespace zelto::ads {

class AdsController;
class AdsNetwork;
struct AdsConfig;
struct AdsFormatConfig;
struct AdsInfo;
struct AdsNetworkConfig;
struct NativeAdsData;
struct NativeAdsPlacementName;

// One paid impression.
struct AdRevenue {
    static constexpr const char* Dollars = "USD";

    AdsType adsType;
    std::string adNetwork;
    std::string adsSourceName;
    std::string adUnit;
    std::string adsFormat;
    std::string currencyCode;
    double value; // in whole units of the currency
};

class Ads : public SingletonMono<Ads>, public IObservable {
public:
    // The network's name comes first, then the ad unit's id.
    using AdsEvent = Event<const std::string&, const std::string&>;
    using AdsEventError = Event<const std::string&, const std::string&, int, const std::string&>;
    using AdsLoadedEvent = Event<const std::string&, const AdsInfo*>;

    static constexpr const char* NoContext = "none";
    // Seconds between a failed load and the next try.
    static constexpr float ReloadInterval = 3;

    Ads();
    ~Ads() override;

    // Start-up: Init once remote values can be read, HandleRemoteConfig once the player has logged in.

    static void Init();
    static void HandleRemoteConfig();
    static bool Initialized();

    // Showing

    static void ShowBanner(std::string adsPlacementName = {});
    static void HideBanner();
    // `onDone` always runs: with false, at once, when no ad is shown.
    static void ShowInterstitial(Callback<bool> onDone = {}, std::string adsPlacementName = {});
    static void ShowInterstitial(std::string context, Callback<bool> onDone, std::string adsPlacementName);
    // `onCompleted` hears whether the reward was earned. It never runs for a refused request, so ask IsAvailable first.
    static void ShowRewardAds(Callback<bool> onCompleted, std::string adsPlacementName = {});
    static void ShowRewardAds(std::string context, Callback<bool> onCompleted, std::string adsPlacementName);
    static void ShowRewardInter(Callback<bool> onCompleted, std::string adsPlacementName = {});
    static void ShowRewardInter(std::string context, Callback<bool> onCompleted, std::string adsPlacementName);
    static void ShowAppOpenAds();
    static void ShowNative(const NativeAdsData& data);
    static void HideNative(const NativeAdsData& data);
    static void LoadInterstitial();
    static void LoadRewardAds();

    // Queries; a format that isn't configured answers false, 0 or nothing.

    // An ad is loaded and ads are displayable at all. The level gate isn't asked.
    static bool IsAvailable(AdsType adsType);
    static bool IsDisplayable() { return adsDisplayable; }
    static bool IsDisplayable(AdsType adsType);
    // The level gate.
    static bool IsAdsEnabled(AdsType adsType);
    static bool IsShowing(AdsType adsType);
    static bool IsNativeAdsReady(NativeAdsType adsType, const NativeAdsPlacementName& placementName);
    static std::optional<std::string> GetRequestedPlacement(AdsType adsType);
    // The banner's height in screen pixels.
    static float BannerSize();

    // Switches. They tell the observers, but show and hide nothing.

    static void SetDisplayable(bool displayable);
    static void SetDisplayable(AdsType adsType, bool displayable);
    static void SetAppOpenAdsShowAtLoaded(bool show);
    // Stored: skips the app-open ad at launch.
    static bool AppOpenAdsForceSkip();
    static void SetAppOpenAdsForceSkip(bool skip);

    // Observers. A handler is a member function or a lambda that takes an `Ads&` or nothing. `notifyInstant` calls
    // every handler of the scope, not only the new one.

    template <class Who, class Handler>
    static void Subscribe(const Who& owner, Handler handler, bool notifyInstant) {
        observerProvider.Subcribe({}, owner, handler);
        if (notifyInstant) NotifyScope({});
    }
    template <class Who, class Handler>
    static void Subscribe(AdsType type, const Who& owner, Handler handler, bool notifyInstant) {
        observerProvider.Subcribe(ScopeOf(type), owner, handler);
        if (notifyInstant) Notify(type);
    }
    static void Unsubscribe(const Owner& owner);
    static void Unsubscribe(AdsType type, const Owner& owner);
    static void Notify(AdsType type);

    // For controllers and adapters. Look-ups give null when there is none.

    static AdsController* GetAdsController(AdsType adsType);
    static AdsNetwork* GetAdsNetwork(AdsNetworkID networkId);
    static const AdsNetworkConfig* GetAdsNetworkConfig(AdsNetworkID networkId);
    static const BaseAdsSetting* GetAdsSetting(AdsType adsType);
    // The authored configuration.
    static AdsConfig& Config();

    // Hands the outcome to the format's waiting request, once.
    static void UpdateShowAdsComplete(AdsType adsType, bool completed);
    // Freeze and release time and sound at the next frame. Any thread may call them.
    static void PauseGame();
    static void ResumeGame();
    // In real time; a delay of 0 means the next frame.
    static void CallDelay(float delay, Callback<> action);
    // Calls a method of the host activity on its own thread.
    static void CallJavaFunc(std::string func, Value::List arguments);
    static void Log(std::string_view line);

    static inline bool debugMode = false;
    static inline bool adsDisplayable = true;
    // The context of the last full-screen request, for analytics.
    static inline std::string currentContext = NoContext;
    // The next interstitial request ignores the gap.
    static inline bool forceShowInterstitial = false;

    // Working copies, made by Init, that game modes may change.
    static inline AppOpenAdsConfig appOpenAdsConfig;
    static inline BannerConfig bannerConfig;
    static inline InterstitialConfig interstitialConfig;

    static inline Event<> onInitialized;
    static inline Event<bool> onApplicationPause;
    static inline Event<const AdRevenue&> onAdRevenuePaid;

    static inline Event<bool> onBannerVisibilityChanged;
    static inline AdsLoadedEvent onBannerAdLoaded;
    static inline Event<float> onBannerFullContentOpened, onBannerFullContentClosed;

    static inline AdsLoadedEvent onRewardedAdLoaded;
    static inline AdsEvent onRewardedAdShowed, onRewardedAdShowFailed, onRewardedAdClicked;
    static inline AdsEvent onRewardedAdCompleted, onRewardedAdCanceled;
    static inline AdsEventError onRewardedAdLoadFailed;

    static inline AdsLoadedEvent onInterAdLoaded;
    static inline AdsEvent onInterAdShowed, onInterAdClicked;
    static inline AdsEventError onInterAdLoadFailed;

    static inline Event<> onAppOpenAdWillShow, onAppOpenAdHide;

private:
    void OnPause(bool paused) override;

    void CreateNetworks();
    void CreateControllers();
    void CreateDisplayers(const AdsFormatConfig& format);
    void HandleLevelChanged();

    static std::string ScopeOf(AdsType type);
    static void NotifyScope(const std::string& scope);

    static inline ObserverProvider<Ads> observerProvider;

    OrderedMap<AdsNetworkID, std::unique_ptr<AdsNetwork>> adsNetworks;
    OrderedMap<AdsType, std::unique_ptr<AdsController>> adsControllers;
    bool isPaused = false;
    bool levelWasEvaluated = false;
};

} // namespace zelto::ads
