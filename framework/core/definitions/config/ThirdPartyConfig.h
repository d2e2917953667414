// The settings of the outside services that the app talks to.
#pragma once

#include <memory>

#include "engine/content/Fields.h"
#include "framework/core/singletons/SingletonScriptObject.h"

// When local notifications are sent, and what they say.
struct PushNotificationConfig {
    void Describe(Fields& f);

    int hourToPush = 8;
    int days = 7;
    std::vector<std::string> contents; // one is drawn for each notification
};

namespace zelto {

// Settings whose record belongs to a higher floor, which reads them as its own type: `adsConfig.As<AdsConfig>()`.
class ServiceSettings {
public:
    // What isn't authored has T's defaults. Calling this from a ContentCheck step checks the settings.
    template <class T>
    T& As() {
        if (!record) {
            const auto settings = std::make_shared<T>();
            Reader reader(Reader::Source::Content);
            Codec<T>::Read(*settings, authored, reader);
            record = settings;
        }
        return *static_cast<T*>(record.get());
    }

    Value authored;

private:
    std::shared_ptr<void> record;
};

// Which outside libraries a build uses.
struct SymbolDefined {
    void Describe(Fields& f);

    bool useGoogleMobileAds = false;
    bool useIronSrcAds = false;
    bool useEngineAds = false;
    bool useNativeAdmob = false;
    bool useAppFlyer = false;
    bool useAdjust = false;
    bool useMaxSDK = false;
    bool useFacebookSDK = false;
    bool useFBInstant = false;
    bool useFBInstantAds = false;
    bool useJoliboxAds = false;
    bool useAdsByGoogle = false;
    bool useLionSDK = false;
    bool useAmazonSDK = false;
    bool useGameAnalytic = false;
    bool isUseAmazonMediation = false;
    bool isUseGoogleMobileAdsMediation = false;
    bool useTradPlus = false;
};

struct FirbaseConfig {
    void Describe(Fields& f);

    std::string dynamicLinkDomain;
    std::string dynamicLinkPrefix;
};

class ThirdPartyConfig : public SingletonScriptObject<ThirdPartyConfig> {
public:
    void Describe(Fields& f) override;

    bool syncIds = true;
    SymbolDefined mobileDefine;
    SymbolDefined webGLDefine;
    ServiceSettings trackingConfig;
    ServiceSettings adsConfig;
    PushNotificationConfig pushNotiConfig;
    FirbaseConfig firbaseConfig;
};

} // namespace zelto
