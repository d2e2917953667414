// Keeps every analytics event that the hub routes, for a game's tests to read back. A test program registers it
// once, in one of its files.
#pragma once

#include <vector>

#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingEvent.h"
#include "framework/services/analytics/TrackingManager.h"

namespace zelto::tracking {

class RecordingVendor : public TrackingVendor {
public:
    void OnEvent(const TrackingEvent& trackingEvent) override { events.push_back(trackingEvent); }
    static inline std::vector<TrackingEvent> events;

    // From now on every event comes here alone, with none kept from before.
    static void Record() {
        events.clear();
        VendorConfig vendor;
        vendor.className = "RecordingVendor";
        TrackingConfig::Ins().vendors = {vendor};
        TrackingManager::Init();
    }
};

} // namespace zelto::tracking
