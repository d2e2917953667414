// Keeps every analytics event that the hub routes, for the mode's tests to read back.
#pragma once

#include <vector>

#include "framework/services/analytics/TrackingConfig.h"
#include "framework/services/analytics/TrackingEvent.h"
#include "framework/services/analytics/TrackingManager.h"

namespace zelto::tracking {

class ChainRecordingVendor : public TrackingVendor {
public:
    void OnEvent(const TrackingEvent& trackingEvent) override { events.push_back(trackingEvent); }
    static inline std::vector<TrackingEvent> events;

    // From now on every event comes here alone, with none kept from before.
    static void Record() {
        events.clear();
        VendorConfig vendor;
        vendor.className = "ChainRecordingVendor";
        TrackingConfig::Ins().vendors = {vendor};
        TrackingManager::Init();
    }
};

} // namespace zelto::tracking
