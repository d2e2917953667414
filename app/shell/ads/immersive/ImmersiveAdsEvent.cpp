/*
 * Forwards the holder's events to analytics. Subscribe and Unsubscribe attach and detach the same
 * set under this component as owner, and Report queues each event for the main thread, where Send
 * builds the contents.
 */
#include "app/shell/ads/immersive/ImmersiveAdsEvent.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/timing/MainThreadDispatcher.h"
#include "framework/services/analytics/TrackingManager.h"

using platform::NativeAdHolder;

namespace {

constexpr std::pair<Event<> NativeAdHolder::*, const char*> PlainEvents[] = {
    {&NativeAdHolder::onAdRequest, "immersive_request"}, {&NativeAdHolder::onAdLoaded, "immersive_load"},
    {&NativeAdHolder::onAdFailed, "immersive_no_fill"},  {&NativeAdHolder::onAdImpression, "immersive_impress"},
    {&NativeAdHolder::onAdClicked, "immersive_click"},
};

} // namespace

REGISTER_CLASS(ImmersiveAdsEvent);

void ImmersiveAdsTracking::Send(std::string eventName, std::string placement, const Value::Map& extras) {
    Value::Map contents{
        {"ad_network", "pub_scale"}, {"placement", std::move(placement)}, {"ad_format", "immersive_ads"}};
    // The layout key is left out while the variant is undecided. Extras are written last, so they
    // win over a base key of the same name.
    if (const std::string layout = arm ? arm() : ""; !layout.empty()) contents["layout"] = layout;
    for (const auto& [key, value] : extras) contents[key] = value;
    zelto::TrackingManager::SendEvent(std::move(eventName), std::move(contents));
}

void ImmersiveAdsEvent::Subscribe(NativeAdHolder& source) {
    holder = &source;
    for (const auto& [event, name] : PlainEvents) (source.*event).Add(this, [this, name] { Report(name); });
    source.onAdPaid.Add(this, [this](const platform::AdValue& paid) {
        Report("immersive_value_paid",
               {{"precision", paid.precision}, {"value", paid.value}, {"currency", paid.currencyCode}});
    });
}

void ImmersiveAdsEvent::Unsubscribe(NativeAdHolder& source) {
    for (const auto& [event, name] : PlainEvents) (source.*event).Remove(this);
    source.onAdPaid.Remove(this);
}

void ImmersiveAdsEvent::Report(const char* eventName, Value::Map extras) {
    // Only the name's pointer is captured, so it must outlive the queued job, as string literals
    // do. The tag is read when the job runs.
    const auto send = [this, eventName, extras] {
        ImmersiveAdsTracking::Send(eventName, holder ? holder->adTag : "", extras);
    };
    zelto::MainThreadDispatcher::Enqueue({this, send});
}
