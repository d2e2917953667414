/*
 * Maps the identifiers from the configuration to concrete classes, so that other code needs only
 * the base types. Each call makes a new object, which the caller owns. Nothing is started here: a
 * network still needs its Init.
 */
#include "framework/ads/networks/AdsFactory.h"

#include "engine/core/Enum.h"
#include "framework/ads/admob/AdmobAds.h"
#include "framework/ads/applovin/AppLovinAds.h"
#include "framework/ads/controllers/AppOpenAdsController.h"
#include "framework/ads/controllers/BannerController.h"
#include "framework/ads/controllers/InterstitialController.h"
#include "framework/ads/controllers/NativeAdsController.h"
#include "framework/ads/controllers/RewardAdsController.h"
#include "framework/ads/controllers/RewardInterController.h"
#include "framework/ads/fbinstant/FBInstantAds.h"
#include "framework/ads/inactive/InactiveNetworks.h"
#include "framework/ads/tradplus/TradPlusAds.h"

namespace zelto::ads {
namespace {

[[noreturn]] void ThrowNoCreator(std::string_view name) {
    throw std::out_of_range("Can not find creator of " + std::string(name));
}

} // namespace

// Networks whose library is absent are made like the others. They refuse later, when a displayer
// is registered, so a configuration that names one passes this step.
std::unique_ptr<AdsNetwork> AdsFactory::CreateAdsNetwork(const AdsNetworkConfig& config) {
    switch (config.id) {
        case AdsNetworkID::APPLOVIN:
            return std::make_unique<AppLovinAds>(config);
        case AdsNetworkID::BRIMLO:
            return std::make_unique<BrimloAds>(config);
        case AdsNetworkID::IRONSRC:
            return std::make_unique<IronSourceAds>(config);
        case AdsNetworkID::ADMOB:
            return std::make_unique<AdmobAds>(config);
        case AdsNetworkID::FB_INSTANT:
            return std::make_unique<FBInstantAds>(config);
        case AdsNetworkID::JOLIBOX:
            return std::make_unique<JoliboxAds>(config);
        case AdsNetworkID::ADSBYGOOGLE:
            return std::make_unique<AdsByGoogle>(config);
        case AdsNetworkID::TRADPLUS:
            return std::make_unique<TradPlusAds>(config);
        // Any identifier without a case ends here, so a new network needs its own case above.
        default:
            ThrowNoCreator(EnumName(config.id));
    }
}

// The setting is handed on as it came, without a check for null.
std::unique_ptr<AdsController> AdsFactory::CreateAdsController(AdsType adsType, const BaseAdsSetting* adsSetting) {
    switch (adsType) {
        case AdsType::BANNER:
            return std::make_unique<BannerController>(adsType, adsSetting);
        case AdsType::INTERSTITIAL:
            return std::make_unique<InterstitialController>(adsType, adsSetting);
        case AdsType::REWARDED:
            return std::make_unique<RewardAdsController>(adsType, adsSetting);
        case AdsType::NATIVE:
            return std::make_unique<NativeAdsController>(adsType, adsSetting);
        case AdsType::RWD_INTER:
            return std::make_unique<RewardInterController>(adsType, adsSetting);
        case AdsType::APP_OPEN:
            return std::make_unique<AppOpenAdsController>(adsType, adsSetting);
    }
    // Every case above returns, so this is reached only by a type without a case, such as a number
    // cast to AdsType. Having no default lets the compiler warn when a new format is forgotten.
    ThrowNoCreator(EnumName(adsType));
}

} // namespace zelto::ads
