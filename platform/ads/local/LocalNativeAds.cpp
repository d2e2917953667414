/*
 * Plays the native-ad plug-in by keeping one slot for each size and reporting to the game through
 * messages. InitNativeAds starts the loads, a filled load marks its slot ready, and ShowNativeAds
 * then puts a TestAdView over the game and starts its impressions. Init has to come before a show
 * for the refresh interval to apply to it.
 */
#include "platform/ads/local/LocalNativeAds.h"

#include <fmt/core.h>

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "platform/ads/AdPlugins.h"
#include "platform/ads/local/AdScript.h"
#include "platform/ads/screens/TestAdView.h"

namespace platform {
namespace {

constexpr float RetrySeconds = 10;

void Send(const char* message, const std::string& text) {
    World::SendMessage(AdPlugins::AppLovinReceiver, message, text);
}

Color ColorOf(const Value& hex) {
    return Color::Parse(hex.AsText()).value_or(Color::White());
}

} // namespace

void LocalNativeAds::Init(const Value& arguments) {
    refreshSeconds = arguments[0].AsBool() ? arguments[1].AsFloat() : 0;
}

// The first list serves the small size; the second, if it has a unit, the medium one.
void LocalNativeAds::InitNativeAds(const Value& arguments) {
    for (size_t size = 0; size < slots.size(); ++size) {
        // Only the first unit of a list is used. An empty second list falls back to the first, so
        // both sizes then load the same unit.
        const Value& units = arguments[size].Items().empty() ? arguments[0] : arguments[size];
        slots[size].adUnit = units[0].AsText();
        if (!slots[size].adUnit.empty()) Load(static_cast<int>(size));
    }
}

bool LocalNativeAds::IsNativeAdsReady(const Value& arguments) {
    return SlotOf(arguments[1]).isReady;
}

void LocalNativeAds::ShowNativeAds(const Value& arguments) {
    Slot& slot = SlotOf(arguments[1]);
    // A second show leaves the present view where it is. The slot stays ready after a show, so the
    // ad can be hidden and shown again without another load.
    if (!slot.isReady || slot.view) return;

    // The rectangle is in the device's pixels, from the top left.
    const Vec2 corner = Vec2(arguments[3].AsFloat(), arguments[2].AsFloat()) * Screen::RenderScale();
    const Vec2 size = Vec2(arguments[4].AsFloat(), arguments[5].AsFloat()) * Screen::RenderScale();
    slot.view = TestAdView::Create(slot.layout);
    // Place counts from the bottom left, so y is flipped: on a screen 2000 high, an ad 300 high
    // whose top is at 100 gets its lower edge at 1600.
    slot.view->Place({corner.x, Screen::Size().y - corner.y - size.y}, size);
    slot.view->SetTextColors(ColorOf(arguments[6]), ColorOf(arguments[7]));
    RunImpression(slot, slot.view);
}

void LocalNativeAds::HideNativeAds(const Value& arguments) {
    if (const Ref<TestAdView> view = std::exchange(SlotOf(arguments[0]).view, nullptr)) view->Remove();
}

void LocalNativeAds::Load(int size) {
    const auto filled = [this, size] {
        SlotOf(size).isReady = true;
        Send("OnNativeAdLoaded", std::to_string(size));
    };
    AdScript::For(SlotOf(size).adUnit).AnswerLoad(this, filled, [this, size](const AdError&) {
        Send("OnNativeLoadedAdFailed", fmt::format("{}_{}", size, SlotOf(size).adUnit));
        // A unit without fill asks again every 10 seconds. A silent unit gets no answer at all, so
        // it never comes here to retry.
        AnswerLater(this, RetrySeconds, [this, size] { Load(size); });
    });
}

void LocalNativeAds::RunImpression(const Slot& slot, Ref<TestAdView> view) {
    AnswerLater(this, 0, [ad = AdScript::For(slot.adUnit).Info("NATIVE")] {
        Send("OnNativeAdPaid", fmt::format("{}|{}|{}", ad.adUnitIdentifier, ad.networkName, ad.revenue));
    });
    if (refreshSeconds <= 0) return;
    // Every refresh is an impression of its own: with an interval of 30, OnNativeAdPaid goes out
    // on showing, after about 30 seconds, after 60 and so on.
    AnswerLater(view, refreshSeconds, [this, &slot, view] {
        view->ShowNextCreative();
        RunImpression(slot, view);
    });
}

} // namespace platform
