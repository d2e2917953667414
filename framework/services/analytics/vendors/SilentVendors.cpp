// Vendors that the configuration may name, and whose services this build doesn't report to.
#include "framework/services/analytics/TrackingEvent.h"

namespace zelto::tracking {

class AdjustTrackingVendor : public TrackingVendor {};
class FBTrackingVendor : public TrackingVendor {};
class GATrackingVendor : public TrackingVendor {};
class LionTrackingVendor : public TrackingVendor {};
class TikTokTrackingVendor : public TrackingVendor {};

REGISTER_CLASS(AdjustTrackingVendor);
REGISTER_CLASS(FBTrackingVendor);
REGISTER_CLASS(GATrackingVendor);
REGISTER_CLASS(LionTrackingVendor);
REGISTER_CLASS(TikTokTrackingVendor);

} // namespace zelto::tracking
