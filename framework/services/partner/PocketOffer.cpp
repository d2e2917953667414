/*
 * Carries a partner session from its token to the events tagged with it. A token taken from a deep
 * link is decoded, put in api.jwt and stored enciphered; initialisation then builds the device
 * fingerprint and has the partner validate the token. Success sets isReady, which lets level
 * events and revenue estimates through. Initialisation can start when the wait for a user id ends,
 * when a new token arrives after that, or from a level report made too early. While isIniting is
 * set, a further start goes no further than re-reading the stored token.
 */
#include "framework/services/partner/PocketOffer.h"

#include "engine/content/Fields.h"
#include "framework/core/device/ApplicationExt.h"
#include "framework/core/device/ApplicationHelper.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/attribution/AppsFlyerTracking.h"
#include "framework/services/attribution/LinkQuery.h"
#include "framework/services/partner/JwtPayload.h"
#include "framework/services/partner/PocketOfferInit.h"
#include "platform/ads/MaxSdk.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/backend/LocalBackend.h"
#include "platform/storage/Preferences.h"

namespace pocket_offer {
namespace {

namespace Attribution = platform::AttributionSdk;
namespace LinkQuery = zelto::LinkQuery;
using zelto::tracking::AppsFlyerTracking;

constexpr const char* StoredTokenKey = "pocket_jwt";
constexpr const char* TokenParameter = "pocket_params";
constexpr const char* NoAdvertisingId = "00000000-0000-0000-0000-000000000000";

// Splits a link's parameter text, which comes in one of three shapes. With "&" it is read as a
// query string; "pocket_params=abc" gives pocket_params with abc; a bare "abc" is filed under
// "value". Unescaping comes first, so an escaped "&" or "=" separates as well.
Value::Map ParseParameterText(const std::string& text) {
    const std::string decoded = platform::Url::Unescape(text);
    if (Contains(decoded, "&")) return LinkQuery::ParseQueryString("?" + decoded);
    const size_t equals = decoded.find('=');
    if (equals == std::string::npos) return {{"value", decoded}};
    // Cut at the first "=" only, so a value may hold more of them: "a=b==" gives a with "b==".
    return {{decoded.substr(0, equals), decoded.substr(equals + 1)}};
}

// A failed look-up becomes an empty id, so the caller has one case to handle instead of an
// exception.
std::string AdvertisingId(const PartnerLog& log) {
    try {
        const std::string id = ApplicationExt::GetGAID();
        if (!id.empty()) log.Success("get advertisingId success: {}", id);
        return id;
    } catch (const std::exception& error) {
        log.Error("get advertisingId failed! error: {}", error.what());
        return {};
    }
}

} // namespace

REGISTER_CLASS(PocketOffer);

// Static and given its log, so other code can ask for a fingerprint without the component. The
// default log is switched off, yet its errors still come out. As an example, user u1, attribution
// id af2 and advertising id ad3 give "u1$af2$ad3".
std::string PocketOffer::DeviceFingerPrint(const PartnerLog& log) {
    const std::string attributionId = Attribution::Id();
    if (attributionId.empty()) {
        log.Error("AppsFlyer get AfId failed!");
        return {};
    }
    log.Success("get afId success: {}", attributionId);
    const std::string advertisingId = AdvertisingId(log);
    // The placeholder id counts as missing, since it would not tell one device from another.
    if (advertisingId.empty() || advertisingId == NoAdvertisingId) {
        log.Warning("advertisingId is empty!");
        return {};
    }
    return fmt::format("{}${}${}", zelto::UserData::UserId(), attributionId, advertisingId);
}

// A client that is switched off reports nothing, and a level report would otherwise start its session with the partner.
void PocketOffer::SendTrackingLevel(const std::string& level) {
    // While a validation is in flight the level is simply dropped, as a start is already under
    // way.
    if (!usePocketOffer || isIniting) return;
    // Starts the session but doesn't keep this level for later. A failure is ignored, so the next
    // level report tries again.
    if (!isReady) return InitializeQuestTracking().IgnoreFailure();
    Attribution::SendEvent("af_level_achieved",
                           {{"jwt", api.jwt}, {"deviceFingerPrint", api.deviceFingerPrint}, {"af_level", level}});
    log.Info("Tracking Event:  ,af_level: {}  {}", level, platform::MaskToken(api.jwt));
}

void PocketOffer::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("usePocketOffer", usePocketOffer);
    // gameId and the debug switch are written straight into api, which owns them. Since log refers
    // to api.log, the one switch governs both this component's lines and the client's.
    f.Optional("gameId", api.gameId);
    f.Optional("useDevUrl", useDevUrl);
    f.Optional("devUrl", devUrl);
    f.Required("prodUrl", prodUrl);
    f.Optional("enableDebugLogs", api.log.enableDebugLogs);
}

void PocketOffer::OnCreate() {
    // Leaves before anything is subscribed, so a disabled client hears of no links, no revenue and
    // no user id.
    if (!usePocketOffer) return log.Info("Pocket Offer is disabled.");
    // Set before the handlers are added, because a handler can lead to a request to this address.
    api.url = platform::ServiceAddress("partner", useDevUrl ? devUrl : prodUrl);
    AppsFlyerTracking::onDeepLinkResolved.Add(this, &PocketOffer::HandleAppsFlyerDeepLinkResolved);
    AppsFlyerTracking::onDeepLinkEmpty.Add(this, &PocketOffer::HandleAppsFlyerDeepLinkEmpty);
    ListenToAdRevenue();
    PocketOfferInit::onInit.Add(this, &PocketOffer::OnPocketOfferInit);
    log.Info("Pocket offer awake");
}

// Looks for the token in three places, and the first key present decides. deep_link_value and link
// hold parameter text that still has to be parsed, while pocket_params holds the token itself. A
// deep_link_value without a token ends in an error; link isn't tried after it.
void PocketOffer::HandleAppsFlyerDeepLinkResolved(const Value::Map& data, bool keysIgnoreCase) {
    log.Info("HandleAppsFlyerDeepLinkResolved: {}", deepLinkDicString);
    startFromDeepLink = true;
    // Kept as text for InitializeQuestTracking, which reports the link to the partner when there
    // is no token.
    deepLinkDicString = LinkQuery::ToQueryString(data);
    const auto find = [&](std::string_view name) {
        return keysIgnoreCase ? LinkQuery::Find(data, name) : data.Find(name);
    };
    if (const Value* text = find("deep_link_value")) {
        log.Info("Handle from deep link value");
        HandlePocketOfferParams(text->ToString());
    } else if (const Value* link = find("link")) {
        log.Info("Handle from link");
        HandlePocketOfferParams(link->ToString());
    } else if (const Value* token = find(TokenParameter)) {
        log.Info("Handle jwt from deepLink");
        HandleJWTParams(token->ToString());
    } else {
        log.Error("AppsFlyer deep link params is null or missing!");
    }
}

void PocketOffer::HandleAppsFlyerDeepLinkEmpty() {
    log.Info("HandleAppsFlyerDeepLinkEmpty");
    // Having no link is an answer too: an initialisation without a token may now report to the
    // partner, with the link text left as it was.
    startFromDeepLink = true;
}

void PocketOffer::HandlePocketOfferParams(const std::string& text) {
    log.Info("Handle params {}", text);
    if (text.empty()) return log.Error("Handle params is empty!");
    const Value::Map parameters = ParseParameterText(text);
    for (const auto& [name, value] : parameters) log.Info("params parsed: {} = {}", name, value.AsText());
    const Value* token = LinkQuery::Find(parameters, TokenParameter);
    // A bare text ends here, as ParseParameterText files it under "value".
    if (!token) return log.Error("pocket params is not exist! {}", text);
    HandleJWTParams(token->AsText());
}

// Takes a new token only after all the checks have passed, so a refused one leaves both the
// current and the stored token as they were.
void PocketOffer::HandleJWTParams(const std::string& token) {
    if (token.empty()) return log.Error("jwt params is empty! , return");
    // The same link opened again neither rewrites the stored token nor starts another validation.
    if (token == api.jwt) return log.Info("JWT is same as current, return");
    // Checked before it is taken: a token that can't be read would otherwise tag every later report in its place.
    const std::optional<JwtPayload> session = JwtPayload::Decode(token);
    if (!session) return log.Error("Session info is null!");
    if (session->userId.empty()) return log.Error("UserId is empty!");

    api.jwt = token;
    // Enciphered here because InitializeQuestTracking deciphers what it reads. It has to be stored
    // before that call, which replaces api.jwt with the stored token.
    platform::Preferences::SetString(StoredTokenKey, PartnerApi::XXTEAEncrypt(token));
    platform::Preferences::Save();
    log.Info("JWT Saved - session info {}", session->Summary());
    // Before the user id is known, nothing starts here: OnPocketOfferInit will do it when the wait
    // ends.
    if (PocketOfferInit::InitReady() && !isReady) {
        log.Info("start init quest tracking after deepLink actived");
        InitializeQuestTracking().IgnoreFailure();
    }
}

void PocketOffer::OnPocketOfferInit() {
    // The session is started from this event once only; later starts come from a new token or a
    // level report.
    PocketOfferInit::onInit.Remove(this);
    if (PocketOfferInit::InitReady()) {
        log.Info("start init quest tracking after boot");
        InitializeQuestTracking().IgnoreFailure();
    } else {
        log.Error("verify UserData failed! cancel quest tracking");
    }
    // Outside the branch, so the country is looked up even without a user id.
    TryGetCountryCode();
}

// Fails, having logged why, when the stored token can't be read.
Task<> PocketOffer::InitializeQuestTracking() {
    const std::string stored = platform::Preferences::GetString(StoredTokenKey);
    // The stored token wins over the one in memory. If deciphering throws, the task fails here,
    // before any state of the initialisation has changed.
    if (!stored.empty()) api.jwt = api.XXTEADecrypt(stored);
    if (isIniting) co_return;

    log.Info("Initializing quest tracking system...");
    const std::string fingerprint = DeviceFingerPrint(log);
    if (fingerprint.empty()) co_return log.Error("Device fingerprint is empty!");
    log.Info("Get User Device Finger Print done: {}", fingerprint);
    api.deviceFingerPrint = fingerprint;

    if (!api.jwt.empty()) co_return co_await ValidateSession();
    log.Warning("JWT is empty, cannot validate tracking session! deepLink: {}", deepLinkDicString);
    // Without a token there is nothing to validate, so the partner is told of the link instead,
    // but only once attribution has answered. The session stays unready.
    if (startFromDeepLink) api.TrackDeepLink(deepLinkDicString);
}

// Holds isIniting for the length of the request, and clears it on success and on a caught failure,
// so that a failed validation can be tried again.
Task<> PocketOffer::ValidateSession() {
    isIniting = true;
    // An undecodable token gives an empty summary here rather than an end to the attempt; the
    // partner's answer decides.
    log.Info("JWT session info {}", JwtPayload::Decode(api.jwt).value_or(JwtPayload{}).Summary());
    try {
        co_await api.ValidateJwtTracking();
    } catch (const std::runtime_error& error) {
        // Listeners hear once that the validation gave up, and once that the initialisation failed.
        onQuestTrackingError(error.what());
        // Cleared between the two notices, so a listener that starts anew on the second isn't
        // turned away by the isIniting test.
        isIniting = false;
        onQuestTrackingError(error.what());
        co_return log.Error("Failed to initialize quest tracking: {}", error.what());
    }
    // Both flags are settled before the event, so a listener that asks IsReady gets true.
    isReady = true;
    isIniting = false;
    onQuestTrackingInitialized();
    log.Success("Quest tracking system initialized successfully!");
}

Task<> PocketOffer::TryGetCountryCode() {
    // Until this line has run, countryCode is absent and estimates go out without a country. A
    // look-up that finds nothing falls back to the country of a default GeoCountry.
    countryCode = (co_await ApplicationHelper::GetGeoCountry()).value_or(GeoCountry{}).country;
    log.Info("TryGetCountryCode success: {}", *countryCode);
}

// Joins two sources of paid impressions, the attribution tracker's own event and the MAX SDK's,
// and passes each amount on to one or both of the reports below.
void PocketOffer::ListenToAdRevenue() {
    AppsFlyerTracking::onTrackRevenue.Add(this, [this](const Attribution::AdRevenue& ad, const std::string& placement) {
        log.Info("Admob Receive Rev {} - {}", placement, ad.revenue);
        TrackAppsFlyerRevenue(placement, ad.revenue);
        TrackEstimateRevenue(ad.monetizationNetwork, placement, ad.revenue);
    });

    platform::MaxSdk& sdk = platform::MaxSdk::Ins();
    // These three formats send only the partner's estimate. App-open ads are handled apart because
    // they also send the attribution event.
    for (auto* onPaid : {&sdk.banner.onRevenuePaid, &sdk.interstitial.onRevenuePaid, &sdk.rewarded.onRevenuePaid}) {
        onPaid->Add(this, [this](const std::string&, const platform::AdInfo& ad) {
            log.Info("MaxAd Receive Rev {} - {}", ad.adFormat, ad.revenue);
            TrackEstimateRevenue(ad.networkName, ad.adFormat, ad.revenue);
        });
    }
    sdk.appOpen.onRevenuePaid.Add(this, [this](const std::string&, const platform::AdInfo& ad) {
        log.Info("MaxAd Receive AppOpen Rev {} - {}", ad.adFormat, ad.revenue);
        TrackAppsFlyerRevenue(ad.adFormat, ad.revenue);
        TrackEstimateRevenue(ad.networkName, ad.adFormat, ad.revenue);
    });
}

// Needs no ready session, unlike the estimate below. The token and the fingerprint are added only
// when known, so an early event lacks these fields instead of carrying blank ones.
void PocketOffer::TrackAppsFlyerRevenue(const std::string& placement, double revenue) const {
    Value::Map values;
    if (!api.jwt.empty()) values["jwt"] = api.jwt;
    if (!api.deviceFingerPrint.empty()) values["deviceFingerPrint"] = api.deviceFingerPrint;
    values["af_adrev_ad_type"] = placement;
    // The partner reads the amount from this field.
    values["af_currency"] = fmt::format("{}", revenue);
    Attribution::SendEvent("af_ad_view", values);
}

void PocketOffer::TrackEstimateRevenue(const std::string& adSource, const std::string& adFormat, double revenue) {
    log.Info("TrackEstimateRevenue called with adFormat: {}, revenue: {}", adFormat, revenue);
    // Revenue that comes before the session is ready is skipped and not kept, and unlike a level
    // report it doesn't start the session.
    if (!isReady) return log.Info("JWT is not available. Skipping estimate revenue tracking.");
    // Filled by position, so the order must follow the members of EstimateRevenueData. biddingType
    // and instanceName are left empty.
    api.TrackEstimateRevenue({adSource, adFormat, revenue, countryCode});
}

} // namespace pocket_offer
