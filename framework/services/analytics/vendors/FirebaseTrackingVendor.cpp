// Takes events and user properties to the cloud's analytics, holding them back until the cloud is ready.
#include "framework/services/analytics/TrackingEvent.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "platform/analytics/CloudAnalytics.h"

namespace zelto::tracking {

class FirebaseTrackingVendor : public TrackingVendor {
public:
    void Init() override { FirebaseManager::onInitialized.Add(this, &FirebaseTrackingVendor::OnReady); }

    void OnEvent(const TrackingEvent& trackingEvent) override {
        if (firebaseInitialized) {
            platform::CloudAnalytics::LogEvent(trackingEvent.name, ParametersOf(trackingEvent));
        } else {
            pendingEvents.push_back(trackingEvent);
        }
    }

    // Held properties are stored by key, so a later value replaces an earlier one: level set to 1
    // and then to 2 before the cloud is ready is sent once, as 2.
    void OnSetUserProperty(const std::string& key, const std::string& value) override {
        if (firebaseInitialized) {
            platform::CloudAnalytics::SetUserProperty(key, value);
        } else {
            pendingUserProperties[key] = value;
        }
    }

    void OnUserLogin(const std::string& authId) override { platform::CloudAnalytics::SetUserId(authId); }

private:
    static Value::Map ParametersOf(const TrackingEvent& trackingEvent) {
        // A single value takes the place of the contents, so an event with value 5 reports just
        // {"value": 5}.
        if (trackingEvent.value) return {{"value", *trackingEvent.value}};
        Value::Map parameters = trackingEvent.contents;
        for (auto& [name, parameter] : parameters) {
            // Numbers keep their type, and whatever else the contents hold is turned into text.
            if (!parameter.IsNumber()) parameter = ParameterText(parameter);
        }
        return parameters;
    }

    void OnReady() {
        // Set before the queues are emptied, since OnEvent and OnSetUserProperty would otherwise
        // put each entry back.
        firebaseInitialized = true;
        // Properties go before events, so the held events are logged with the user already
        // described.
        for (const auto& [key, value] : std::exchange(pendingUserProperties, {})) OnSetUserProperty(key, value);
        for (const TrackingEvent& pending : std::exchange(pendingEvents, {})) OnEvent(pending);
    }

    bool firebaseInitialized = false;
    std::vector<TrackingEvent> pendingEvents;
    OrderedMap<std::string, std::string> pendingUserProperties;
};

REGISTER_CLASS(FirebaseTrackingVendor);

} // namespace zelto::tracking
