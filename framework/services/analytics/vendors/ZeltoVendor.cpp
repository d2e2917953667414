// Posts the app's opening, logins, events and closing to our own tracking backend.
#include "engine/core/Log.h"
#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Time.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/services/analytics/TrackingEvent.h"
#include "framework/services/net/RestAPI.h"
#include "platform/backend/LocalBackend.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"

namespace zelto::tracking {
namespace {

namespace Preferences = platform::Preferences;

constexpr const char* UserIdKey = "trackingUserId";
constexpr const char* DateKey = "trackingDate";
constexpr const char* SessionTimeKey = "trackingLastSessionTime";
constexpr const char* SessionCountKey = "trackingPlayInDateCount";
// Compared as text, because it would also parse as a valid time, ten seconds into 1970.
constexpr const char* NeverSet = "9999";

// A failed session report leaves its message in the log.
Task<> LogFailureOf(Task<std::string> post) {
    try {
        co_await post;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

// The spellings, and a banner's counting as native, are what the backend expects.
const OrderedMap<std::string, std::string> AdTypes{
    {"native", "native"},         {"native_no_fill", "native"},   {"banner", "native"},
    {"banner_no_fill", "banner"}, {"interstitial", "intersial"},  {"interstitial_no_fill", "intersial"},
    {"rewarded", "reward"},       {"rewarded_no_fill", "reward"},
};
const OrderedMap<std::string, std::string> IapStatuses{{"iap_start", "processing"}, {"iap_success", "purchased"}};

// Ads and purchases are condensed into two general events.
TrackingEvent ConvertToAdsEvent(const TrackingEvent& original) {
    // For example, "rewarded_no_fill" becomes an adEvent with adType "reward" and adStatus
    // "nofill". The original contents aren't carried over.
    if (const std::string* adType = AdTypes.Find(original.name)) {
        return {"adEvent", {{"adType", *adType}, {"adStatus", Contains(original.name, "no_fill") ? "nofill" : "show"}}};
    }
    if (const std::string* status = IapStatuses.Find(original.name)) {
        // Of the purchase's contents just the product is kept, under the backend's spelling of the
        // key.
        TrackingEvent purchase{"iapEvent", {{"iapStatus", *status}}};
        if (const Value* product = original.contents.Find("productId")) purchase.contents["productID"] = *product;
        return purchase;
    }
    return original;
}

// Clears the day's totals when the stored date isn't today. The date is rewritten only then, so it
// holds the time of the day's first start. Text that can't be parsed counts as 0, a day in 1970,
// and so begins a new day as well.
void StartNewDayIfDue() {
    const std::string stored = Preferences::GetString(DateKey, NeverSet);
    const DateTime day = DateTime::FromUnixMilliseconds(ParseInt64(stored).value_or(0)).Date();
    if (stored != NeverSet && day == Calendar::Today()) return;
    Preferences::SetString(DateKey, std::to_string(Calendar::Now().UnixMilliseconds()));
    Preferences::SetFloat(SessionTimeKey, 0);
    Preferences::SetInt(SessionCountKey, 0);
    Preferences::Save();
}

} // namespace

// Init loads the day's totals and the known user, then reports the opening. Post adds
// defaultParams to each report, and OnAppQuit saves the totals that the next Init reads.
class ZeltoVendor : public TrackingVendor {
public:
    void Init() override {
        url = platform::ServiceAddress("tracking", "https://backend.invalid/tracking/");
        initTimePoint = Time::Now();
        // Has to run before the totals are read, or the first session of a day would go on from
        // those of an earlier day.
        StartNewDayIfDue();
        lastSessionTime = Preferences::GetFloat(SessionTimeKey);
        playInDateCount = Preferences::GetInt(SessionCountKey);
        // The user is "0" until the backend's reply or a login supplies an id, and AdoptUserId
        // then replaces it.
        defaultParams = {{"gameId", GlobalConfig::Ins()->gameId}, {"userID", Preferences::GetString(UserIdKey, "0")}};
        // Comes last because Post reads url and defaultParams. The reply isn't awaited, so events
        // sent meanwhile carry the stored id.
        SendAppOpen();
    }

    void OnEvent(const TrackingEvent& trackingEvent) override {
        const TrackingEvent converted = ConvertToAdsEvent(trackingEvent);
        Post(platform::Url::Escape(converted.name), converted.contents).IgnoreFailure();
    }

    void OnUserLogin(const std::string& authId) override {
        if (authId.empty()) return;
        // Post merges the defaults at once, so this report still carries the previous userID
        // beside the new authId.
        Post("userLogin/", {{"authId", authId}}).IgnoreFailure();
        AdoptUserId(authId);
    }

    void OnAppQuit() override {
        const float secondsToday = lastSessionTime + (Time::Now() - initTimePoint);
        // At least 1, so the average below never divides by zero. With 300 seconds in 2 earlier
        // sessions and 60 in this one, it is 360 / 3 = 120.
        const int sessionsToday = playInDateCount + 1;
        // The totals are saved before the report goes out, so they don't depend on the request
        // succeeding.
        Preferences::SetFloat(SessionTimeKey, secondsToday);
        Preferences::SetInt(SessionCountKey, sessionsToday);
        Preferences::Save();
        LogFailureOf(Post("closeApp/", {{"avgSession", RoundToInt(secondsToday / static_cast<float>(sessionsToday))}}));
    }

private:
    Task<> SendAppOpen() {
        const platform::Device& device = platform::Device::Current();
        try {
            const Value reply = RestAPI::ParseBody(
                co_await Post("openApp/", {{"appVersion", device.appVersion}, {"osVersion", device.operatingSystem}}));
            const std::string userId = Replace(reply["userID"].ToString(), "\"", "");
            // Caught just below, so a reply without an id is logged and the stored id stays in
            // use.
            if (userId.empty()) throw std::runtime_error("The tracking backend gave no user id");
            AdoptUserId(userId);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }

    void AdoptUserId(const std::string& userId) {
        Preferences::SetString(UserIdKey, userId);
        Preferences::Save();
        defaultParams["userID"] = userId;
    }

    // Takes the parameters by value, as it adds the defaults to its own copy. Where an event
    // already has a name such as gameId, its value is kept and a warning is logged.
    Task<std::string> Post(const std::string& path, Value::Map parameters) const {
        for (const auto& [name, value] : defaultParams) {
            if (!parameters.TryAdd(name, value)) Log::Warning("The event {} brings its own {}", path, name);
        }
        return RestAPI::POST(url + path, WebRequestBuilder::BuilForm(parameters));
    }

    std::string url;
    Value::Map defaultParams;
    // This session's length is measured from here when the app quits.
    float initTimePoint = 0;
    // Of today's sessions before this one.
    float lastSessionTime = 0;
    // Leaves out the present session too, which OnAppQuit adds.
    int playInDateCount = 0;
};

REGISTER_CLASS(ZeltoVendor);

} // namespace zelto::tracking
