// Starts attribution once the cloud is ready, and takes events to it under its own names.
#include "framework/services/analytics/TrackingEvent.h"
#include "framework/services/attribution/AppsFlyerTracking.h"
#include "framework/services/attribution/AttributionTracking.h"
#include "framework/services/firebase/FirebaseManager.h"

namespace zelto::tracking {
namespace {

// The SDK's standard names replace two of ours, and any other name passes unchanged, so "level_up"
// stays "level_up".
std::string GetMappingEvent(const std::string& name) {
    if (name == "in_app_purchase") return "af_purchase";
    return name == "tutorial_complete" ? "af_tutorial_completion" : name;
}

// Keys in the table gain the SDK's prefix, so "revenue" becomes "af_revenue" while a key such as
// "level" is kept.
std::string GetMappingKey(const std::string& key) {
    constexpr std::string_view Prefixed[] = {"revenue",    "currency", "quantity",    "content_id", "order_id",
                                             "receipt_id", "success",  "tutorial_id", "content"};
    return std::ranges::count(Prefixed, key) > 0 ? "af_" + key : key;
}

Value::Map ConvertToParams(const Value::Map& contents) {
    Value::Map parameters;
    for (const auto& [key, value] : contents) parameters[GetMappingKey(key)] = ParameterText(value);
    return parameters;
}

} // namespace

class AppFlyerTrackingVendor : public TrackingVendor {
public:
    void Init() override {
        // Subscribed before the cloud's event, because StartAppsFlyer leads to
        // AppsFlyerTracking::Init, which raises onStarted, and the queue must be listening by
        // then.
        AppsFlyerTracking::onStarted.Add(this, &AppFlyerTrackingVendor::FlushPendingEvents);
        FirebaseManager::onInitialized.Add(this, &AppFlyerTrackingVendor::StartAppsFlyer);
        AttributionTracking::ApplyCached();
    }

    void OnEvent(const TrackingEvent& trackingEvent) override {
        if (AppsFlyerTracking::IsStarted()) {
            platform::AttributionSdk::SendEvent(GetMappingEvent(trackingEvent.name),
                                                ConvertToParams(trackingEvent.contents));
        } else {
            pendingEvents.push_back(trackingEvent);
        }
    }

    void OnUserLogin(const std::string&) override { platform::AttributionSdk::SendEvent("user_login", {}); }

private:
    void StartAppsFlyer() {
        // Unsubscribing first keeps a repeated cloud notice from starting the SDK a second time.
        FirebaseManager::onInitialized.Remove(this);
        AppsFlyerTracking::Init();
    }

    void FlushPendingEvents() {
        AppsFlyerTracking::onStarted.Remove(this);
        // The queue is swapped for an empty one before the loop, so an event that OnEvent has to
        // queue again lands in the new vector and not in the one being walked.
        // AppsFlyerTracking::Init sets isStarted before it raises onStarted, which is why these
        // calls send.
        for (const TrackingEvent& pending : std::exchange(pendingEvents, {})) OnEvent(pending);
    }

    std::vector<TrackingEvent> pendingEvents;
};

REGISTER_CLASS(AppFlyerTrackingVendor);

} // namespace zelto::tracking
