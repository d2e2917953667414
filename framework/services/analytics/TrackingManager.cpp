// The hub. TrackingReports.cpp has the typed reports.
#include "framework/services/analytics/TrackingManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/services/analytics/TrackingConfig.h"

namespace zelto::tracking {

REGISTER_CLASS(TrackingManager);

// Builds the vendors, then the routes, and starts the vendors last. By the time a vendor's Init
// runs, the routing lists are complete, so an event it sends is delivered like any other.
void TrackingManager::Init() {
    TrackingManager& hub = *Ins();
    // A second call does nothing, so vendors aren't created or started twice.
    if (hub.trackingConfig) return;
    // Must come before CreateVendors, which reads the pointer. It also opens the gate in
    // SendEvent.
    hub.trackingConfig = &TrackingConfig::Ins();
    hub.CreateVendors();
    for (const EventConfig& event : hub.trackingConfig->customEvents) {
        // The entry is made even when no vendor matches, and an empty list still overrides the
        // defaults. If a name is configured twice, the later entry replaces the earlier.
        Vendors& receivers = hub.customVendors[event.name] = {};
        for (const auto& vendor : hub.vendors) {
            if (std::ranges::count(event.vendorIds, vendor->id) > 0) receivers.push_back(vendor.get());
        }
    }
    for (const auto& vendor : hub.vendors) vendor->Init();
}

void TrackingManager::SendEvent(TrackingEvent trackingEvent) {
    // The config pointer doubles as the "Init has run" flag.
    if (Ins()->trackingConfig) Ins()->Route(trackingEvent);
}

void TrackingManager::SendEvent(std::string eventName, Value::Map contents) {
    SendEvent(TrackingEvent{std::move(eventName), std::move(contents)});
}

void TrackingManager::SetDefaultEventParameters(Text key, Value value) {
    if (value.IsNull()) throw std::invalid_argument("Value can not be null");
    Ins()->defaultEventParameters[key] = std::move(value);
}

// Goes to the default vendors, whatever lists the custom events have. Before Init there are none,
// so the property isn't kept for later.
void TrackingManager::SetUserProperty(Text key, Text value) {
    if (key.empty()) return;
    for (TrackingVendor* vendor : Ins()->defaults) vendor->OnSetUserProperty(key, value);
}

void TrackingManager::OnUserLogin(Text authId) {
    for (TrackingVendor* vendor : Ins()->defaults) vendor->OnUserLogin(authId);
}

void TrackingManager::OnQuit() {
    for (TrackingVendor* vendor : defaults) vendor->OnAppQuit();
}

// A disabled vendor or an unknown class is skipped, and the rest are still created. Ids in an
// event's list that belong to a skipped vendor simply match nothing.
void TrackingManager::CreateVendors() {
    for (const VendorConfig& config : trackingConfig->vendors) {
        if (!config.enabled) continue;
        const std::string className = "zelto.tracking." + config.className;
        std::unique_ptr<TrackingVendor> vendor = Classes::Create<TrackingVendor>(className);
        if (!vendor) {
            Log::Error("{} is null", className);
            continue;
        }
        vendor->id = config.id;
        // The raw pointer stays valid after the move below, because moving a unique_ptr doesn't
        // move the object it owns.
        if (config.asDefault) defaults.push_back(vendor.get());
        vendors.push_back(std::move(vendor));
    }
}

// Completes the event in place: nulls are dropped, defaults are added, then the life time, and the
// result goes to one list of vendors.
void TrackingManager::Route(TrackingEvent& trackingEvent) const {
    Value::Map contents;
    for (auto& [key, value] : trackingEvent.contents) {
        if (!value.IsNull()) contents.AddNew(key, std::move(value));
    }
    // Runs after the nulls are gone, so a parameter passed as null is filled from its default if
    // there is one. A parameter with a value wins over the default.
    for (const auto& [key, value] : defaultEventParameters) contents.TryAdd(key, value);
    trackingEvent.contents = std::move(contents);
    if (trackingConfig->debugLog) Log::Info("ONEVENT {}", trackingEvent.ToString());
    // Set after the log line, which therefore lacks it, and by assignment, so it replaces a
    // "life_time" the caller sent. Under the default rounding mode 12.6 becomes 13 and 12.5
    // becomes 12.
    trackingEvent.contents["life_time"] = std::nearbyint(lifeTime);

    const Vendors* custom = customVendors.Find(trackingEvent.name);
    // A custom list replaces the defaults rather than adding to them.
    for (TrackingVendor* vendor : custom ? *custom : defaults) vendor->OnEvent(trackingEvent);
}

} // namespace zelto::tracking
