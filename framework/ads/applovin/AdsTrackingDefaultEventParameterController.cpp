/*
 * Wraps the revenue report of interstitial and rewarded ads. The library's revenue event sets the
 * defaults from the current request, and Ads::onAdRevenuePaid puts them back to "none". This
 * relies on its handlers running before the displayers' handlers of the same event, so it has to
 * subscribe first.
 */
#include "framework/ads/applovin/AdsTrackingDefaultEventParameterController.h"

#include "framework/ads/Ads.h"
#include "framework/services/analytics/TrackingManager.h"
#include "platform/ads/MaxSdk.h"

namespace zelto::ads {
namespace {

using namespace DefaultEventParameterDefine;

void SetParameters(const std::string& context, const std::string& placement) {
    TrackingManager::SetDefaultEventParameters(Context, context);
    TrackingManager::SetDefaultEventParameters(Placement, placement);
}

void DescribeRequest(AdsType type) {
    // A format with no requested placement is reported as "none".
    SetParameters(Ads::currentContext, Ads::GetRequestedPlacement(type).value_or(ValuePlacementDefault));
}

} // namespace

REGISTER_CLASS(AdsTrackingDefaultEventParameterController);

void AdsTrackingDefaultEventParameterController::OnCreate() {
    platform::MaxSdk& sdk = platform::MaxSdk::Ins();
    sdk.interstitial.onRevenuePaid.Add(this, [] { DescribeRequest(AdsType::INTERSTITIAL); });
    sdk.rewarded.onRevenuePaid.Add(this, [] { DescribeRequest(AdsType::REWARDED); });
    Ads::onAdRevenuePaid.Add(this, [] { SetParameters(ValueContextDefault, ValuePlacementDefault); });
}

} // namespace zelto::ads
