// How the facade builds its networks, controllers and displayers, and applies kill switches and level gates.
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/ads/Ads.h"
#include "framework/ads/applovin/AdsTrackingDefaultEventParameterController.h"
#include "framework/ads/config/AdsConfig.h"
#include "framework/ads/config/RemoteConfigKey.h"
#include "framework/ads/controllers/AdsController.h"
#include "framework/ads/networks/AdsFactory.h"
#include "framework/ads/networks/AdsNetwork.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/remoteconfig/RemoteConfig.h"

namespace zelto::ads {
namespace {

// Names the player stat that HandleRemoteConfig subscribes to and HandleLevelChanged compares with
// the gates.
constexpr const char* LevelStat = "Level";

struct RemoteSwitches {
    const char* disable;
    const char* showLevel; // null for a format without a level gate
};

// Each AdsType that GetAdsSetting lists has a row here. ForceDisabledByRemoteConfig uses `disable`
// without a null check, so a new format needs its row as well.
const OrderedMap<AdsType, RemoteSwitches> SwitchesByFormat{
    {AdsType::APP_OPEN, {"disable_app_open_ads", RemoteConfigKey::AppOpenShowLevel}},
    {AdsType::INTERSTITIAL, {"disable_interstitial", RemoteConfigKey::InterShowLevel}},
    {AdsType::REWARDED, {"disable_rewarded_ads", RemoteConfigKey::RewardedShowLevel}},
    {AdsType::BANNER, {"disable_banner", RemoteConfigKey::BannerShowLevel}},
    {AdsType::NATIVE, {"disable_native_ads", RemoteConfigKey::NativeShowLevel}},
    {AdsType::RWD_INTER, {"disable_rewarded_interstitial", nullptr}}};

bool initialized = false;

// A switch that has no remote value reads as false, which leaves the format on. CreateControllers
// asks while it makes the controllers, so a switch flipped later doesn't take a controller away.
bool ForceDisabledByRemoteConfig(AdsType type) {
    return RemoteConfig::GetBool(SwitchesByFormat.GetOr(type).disable, false);
}

// Takes only the format's own fields: gates are always read from the authored record.
template <class Setting>
Setting WorkingCopyOf(Setting setting) {
    // Through the base reference only the base part is assigned and goes back to its defaults; the
    // derived fields stay. The parameter came by value, so the record in Config() is untouched.
    static_cast<BaseAdsSetting&>(setting) = {};
    return setting;
}

} // namespace

bool Ads::Initialized() {
    return initialized;
}

// The order matters: CreateDisplayers looks up both the network and the controller, so those exist
// before the first format is wired. With ads turned off it returns early, so `initialized` stays
// false and onInitialized isn't raised.
void Ads::Init() {
    if (!GlobalConfig::Ins()->adsEnabled) {
        adsDisplayable = false;
        return;
    }
    debugMode = GlobalConfig::Ins()->DebugLog();
    appOpenAdsConfig = WorkingCopyOf(Config().appOpenAds);
    bannerConfig = WorkingCopyOf(Config().banner);
    interstitialConfig = WorkingCopyOf(Config().interstitial);

    Ads& ads = *Ins();
    // It must hear of revenue before the displayers that report it do.
    ads.GetNode().GetOrAdd<AdsTrackingDefaultEventParameterController>();
    ads.CreateNetworks();
    ads.CreateControllers();
    for (const AdsFormatConfig& format : Config().AdsPlatform().formats) ads.CreateDisplayers(format);

    // Set before the event, so that a listener asking Initialized() already gets true.
    initialized = true;
    onInitialized();
}

void Ads::CreateNetworks() {
    for (const AdsNetworkConfig& entry : Config().networks) {
        // For a repeated id the first enabled entry that could be created wins.
        if (!entry.enabled || adsNetworks.Contains(entry.id)) continue;
        try {
            // The factory runs before AddNew, so when it throws nothing is added and the loop goes
            // on with the next entry.
            adsNetworks.AddNew(entry.id, AdsFactory::CreateAdsNetwork(entry));
        } catch (const std::out_of_range& noCreator) {
            engine::Log::Warning("{}", noCreator.what());
        }
    }
    // A second pass, so every network is registered before the first one starts.
    for (const auto& [id, network] : adsNetworks) network->Init();
}

void Ads::CreateControllers() {
    for (const AdsFormatConfig& format : Config().AdsPlatform().formats) {
        // A disabled format gets no controller, and that alone shuts it off: CreateDisplayers
        // returns early for it and HandleLevelChanged passes it over.
        if (ForceDisabledByRemoteConfig(format.type)) {
            engine::Log::Warning("{} is disabled by Remote Config", EnumName(format.type));
        } else if (!adsControllers.Contains(format.type)) {
            adsControllers.AddNew(format.type,
                                  AdsFactory::CreateAdsController(format.type, GetAdsSetting(format.type)));
        }
    }
    for (const auto& [type, controller] : adsControllers) controller->Init();
}

void Ads::CreateDisplayers(const AdsFormatConfig& format) {
    AdsController* controller = GetAdsController(format.type);
    if (!controller) return;

    for (const DisplayConfig& display : format.displays) {
        AdsNetwork* network = GetAdsNetwork(display.networkId);
        // A network has one displayer for a format; adding it again would report everything twice.
        if (!network || controller->FindAdDisplayer(display.networkId)) continue;
        // Caught for each display, so one refused format or bad entry doesn't cost the controller
        // its other networks.
        try {
            AdsDisplayer& displayer = network->RegisterDisplayer(format.type, display);
            controller->AddDisplayer(displayer);
            // Networks such as AppLovinAds and AdmobAds put this off and initialize their
            // displayers once their library has started.
            if (!network->PendingDisplayerInit()) displayer.Init();
        } catch (const std::exception& failure) {
            engine::Log::Error("{}", failure.what());
        }
    }
    // Reached even when some displays were skipped or failed.
    controller->OnAllSet();
}

// Points into the authored Config(), not at the working copies made in Init, whose gates are
// blank. RWD_INTER has no record and gives null, so callers must allow for that.
const BaseAdsSetting* Ads::GetAdsSetting(AdsType adsType) {
    switch (adsType) {
        case AdsType::BANNER:
            return &Config().banner;
        case AdsType::INTERSTITIAL:
            return &Config().interstitial;
        case AdsType::REWARDED:
            return &Config().rewardedAds;
        case AdsType::NATIVE:
            return &Config().nativeAds;
        case AdsType::APP_OPEN:
            return &Config().appOpenAds;
        case AdsType::RWD_INTER:
            break;
    }
    return nullptr;
}

void Ads::HandleRemoteConfig() {
    if (UserData::HaveStat(LevelStat)) UserData::Ins()->Subscribe(LevelStat, Ins(), &Ads::HandleLevelChanged);
}

void Ads::HandleLevelChanged() {
    const int level = UserData::Stat(LevelStat).AsInt();
    for (const auto& [type, switches] : SwitchesByFormat) {
        AdsController* controller = GetAdsController(type);
        if (!controller || !switches.showLevel) continue;
        // The gate is inclusive: with 5 authored and no remote value, level 4 disables the format
        // and level 5 enables it. The showLevel check above also keeps RWD_INTER, whose setting is
        // null, from getting here.
        controller->enabled = level >= RemoteConfig::GetInt(switches.showLevel, GetAdsSetting(type)->showAtLevel);
    }
    // The first evaluation is part of start-up, when no screen has asked for a banner yet.
    if (std::exchange(levelWasEvaluated, true) && IsDisplayable(AdsType::BANNER)) {
        GetAdsController(AdsType::BANNER)->ShowAds();
    }
}

} // namespace zelto::ads
