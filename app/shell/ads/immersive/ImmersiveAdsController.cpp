/*
 * Turns the end of each countdown, and the first slot the presenter fits, into fetches from the ad
 * holder, within a cap on requests per minute. Holder events may come on other threads, where they
 * only raise atomic counters; OnLateUpdate drains these on its own thread, so the plain fields
 * need no lock. A no-fill stretches the loader's countdown and may park the holder, which the next
 * fetch wakes.
 */
#include "app/shell/ads/immersive/ImmersiveAdsController.h"

#include <cmath>

#include "app/shell/ads/immersive/ImmersiveAdsConfig.h"
#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "platform/ads/immersive/Viewability.h"

namespace {

constexpr float RequestWindow = 60;
// Counts the holder's request events and not the calls to FetchAds, so a fetch that raises several
// requests uses up several.
constexpr size_t MaxRequestsPerWindow = 6;
constexpr float MinBackoff = 5;
constexpr float MaxBackoff = 120;
constexpr const char* FriendlyRoots[] = {"Canvas - PopupCanvas", "Canvas - Collection"};

// Doubles with each no-fill in a row, counted from 1: an interval of 15 gives 15, 30, 60, 120 and
// then stays at 120. The floor of 5 keeps a zero interval from giving no delay.
float BackoffAfter(int noFills) {
    return std::min(std::ldexp(std::max(ImmersiveAdsConfig::FetchInterval(), MinBackoff), noFills - 1), MaxBackoff);
}

} // namespace

REGISTER_CLASS(ImmersiveAdsController);

void ImmersiveAdsController::RegisterFriendlyCanvases() {
    for (const char* name : FriendlyRoots) {
        if (const Ref<Node> root = World::FindNode(name)) platform::Viewability::AddFriendlyObstruction(root);
    }
}

void ImmersiveAdsController::FetchAds() {
    if (!Holder()) return;
    while (!requestTimes.empty() && requestTimes.front() < Time::UnscaledNow() - RequestWindow)
        requestTimes.pop_front();
    // A skipped fetch isn't queued; the next try comes when the countdown ends again.
    if (requestTimes.size() >= MaxRequestsPerWindow) {
        Log::Info("[ImmersiveAds] cap: {} requests in {:.0f} s, fetch skipped", requestTimes.size(), RequestWindow);
        return Park();
    }

    RegisterFriendlyCanvases();
    if (std::exchange(parked, false)) Holder()->SetActive(true);
    // Set before the call, so that a no-fill raised inside FetchAd is already counted as the
    // answer to this fetch.
    fetchPending = true;
    Holder()->FetchAd();
}

void ImmersiveAdsController::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("immersiveAdsPresenter", immersiveAdsPresenter);
    f.Required("immersiveAdsEvent", immersiveAdsEvent);
    f.Required("immersiveAdsLoader", immersiveAdsLoader);
}

void ImmersiveAdsController::OnCreate() {
    immersiveAdsPresenter->slotApplied.Add(this, &ImmersiveAdsController::OnSlotApplied);
    immersiveAdsLoader->onCountdownFinished.Add(this, &ImmersiveAdsController::FetchAds);
    if (!Holder()) return;
    Listen(Holder()->onAdRequest, &ImmersiveAdsController::HandleRequest, pendingRequests);
    Listen(Holder()->onFetchLoaded, &ImmersiveAdsController::HandleLoaded, pendingLoads);
    Listen(Holder()->onFetchNoFill, &ImmersiveAdsController::HandleNoFill, pendingNoFills);
}

void ImmersiveAdsController::OnEnable() {
    if (Holder()) immersiveAdsEvent->Subscribe(*Holder());
}

void ImmersiveAdsController::OnDisable() {
    if (Holder() && immersiveAdsEvent) immersiveAdsEvent->Unsubscribe(*Holder());
}

void ImmersiveAdsController::OnLateUpdate() {
    // The exchange takes and clears in one step, so an event that lands meanwhile waits for the
    // next frame. Requests are replayed one by one because the cap counts them, while several
    // no-fills in a frame add one to the streak at most.
    for (int requests = pendingRequests.exchange(0); requests > 0; --requests) HandleRequest();
    if (pendingLoads.exchange(0) > 0) HandleLoaded();
    if (pendingNoFills.exchange(0) > 0) HandleNoFill();

    // The first fetch stays due until the holder is active and enabled.
    if (!firstFetchDue || !Holder() || !Holder()->IsActiveAndEnabled()) return;
    firstFetchDue = false;
    FetchAds();
}

Ref<platform::NativeAdHolder> ImmersiveAdsController::Holder() const {
    return immersiveAdsPresenter ? immersiveAdsPresenter->nativeAdHolder : nullptr;
}

void ImmersiveAdsController::Listen(Event<>& event, Handler handler, std::atomic<int>& pending) {
    event.Add(this, [this, handler, &pending] {
        if (OnMainThread()) return (this->*handler)();
        ++pending;
    });
}

void ImmersiveAdsController::OnSlotApplied() {
    if (!std::exchange(firstFetched, true)) firstFetchDue = true;
}

void ImmersiveAdsController::HandleRequest() {
    requestTimes.push_back(Time::UnscaledNow());
}

void ImmersiveAdsController::HandleLoaded() {
    fetchPending = false;
    everLoaded = true;
    noFillStreak = 0;
}

void ImmersiveAdsController::HandleNoFill() {
    Park();
    // Only the first no-fill after a fetch lengthens the streak; others can still park the holder.
    if (!std::exchange(fetchPending, false)) return;
    const float delay = BackoffAfter(++noFillStreak);
    immersiveAdsLoader->HoldAtLeast(delay);
    Log::Info("[ImmersiveAds] no fill #{}, next fetch in >= {:.0f} s", noFillStreak, delay);
}

void ImmersiveAdsController::Park() {
    if (everLoaded || parked || !Holder()) return;
    parked = true;
    Holder()->SetActive(false);
    Log::Info("[ImmersiveAds] parked until the next fetch (no fill yet)");
}
