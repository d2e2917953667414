// The partner-offer session: its token comes by deep link, is proved to the partner, and tags levels and ad revenue.
#pragma once

#include <optional>
#include <string>

#include "framework/core/singletons/SingletonMono.h"
#include "framework/services/partner/PartnerApi.h"

namespace pocket_offer {

class PocketOffer : public zelto::SingletonMono<PocketOffer> {
public:
    // The user id, the attribution id and the advertising id, joined by "$". Empty without the last two.
    static std::string DeviceFingerPrint(const PartnerLog& log = {.enableDebugLogs = false});

    const std::string& JWT() const { return api.jwt; }
    // The partner has accepted the session.
    bool IsReady() const { return isReady; }

    // Dropped unless the session is ready; it then tries to make it so.
    void SendTrackingLevel(const std::string& level);

    void Describe(Fields& f) override;

    static inline Event<> onQuestTrackingInitialized;
    static inline Event<const std::string&> onQuestTrackingError;

private:
    void OnCreate() override;

    void HandleAppsFlyerDeepLinkResolved(const Value::Map& data, bool keysIgnoreCase);
    void HandleAppsFlyerDeepLinkEmpty();
    void HandlePocketOfferParams(const std::string& text);
    void HandleJWTParams(const std::string& token);

    void OnPocketOfferInit();
    Task<> InitializeQuestTracking();
    Task<> ValidateSession();
    Task<> TryGetCountryCode();

    void ListenToAdRevenue();
    void TrackAppsFlyerRevenue(const std::string& placement, double revenue) const;
    void TrackEstimateRevenue(const std::string& adSource, const std::string& adFormat, double revenue);

    bool usePocketOffer = true;
    bool useDevUrl = false;
    std::string devUrl;
    std::string prodUrl;

    PartnerApi api;
    const PartnerLog& log = api.log;
    std::string deepLinkDicString;
    std::optional<std::string> countryCode;
    // Attribution has said whether there was a link.
    bool startFromDeepLink = false;
    bool isIniting = false;
    bool isReady = false;
};

} // namespace pocket_offer
