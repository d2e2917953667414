// Decides when the holder asks for a creative: a few times a minute at most, and more rarely after each no-fill.
#pragma once

#include <atomic>
#include <deque>
#include <thread>

#include "app/shell/ads/immersive/ImmersiveAdsEvent.h"
#include "app/shell/ads/immersive/ImmersiveAdsLoader.h"
#include "app/shell/ads/immersive/ImmersiveAdsPresenter.h"

class ImmersiveAdsController : public Component {
public:
    // Tells the ad library that our popups don't count as hiding an ad.
    static void RegisterFriendlyCanvases();

    void FetchAds();

    void Describe(Fields& f) override;

private:
    using Handler = void (ImmersiveAdsController::*)();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Ref<platform::NativeAdHolder> Holder() const;
    bool OnMainThread() const { return std::this_thread::get_id() == mainThreadId; }
    void Listen(Event<>& event, Handler handler, std::atomic<int>& pending);

    void OnSlotApplied();
    void HandleRequest();
    void HandleLoaded();
    void HandleNoFill();
    // Hides a holder that has never had an ad, until the next fetch.
    void Park();

    Ref<ImmersiveAdsPresenter> immersiveAdsPresenter;
    Ref<ImmersiveAdsEvent> immersiveAdsEvent;
    Ref<ImmersiveAdsLoader> immersiveAdsLoader;

    bool firstFetched = false;
    bool firstFetchDue = false;
    bool everLoaded = false;
    bool parked = false;
    bool fetchPending = false;
    int noFillStreak = 0;
    std::deque<float> requestTimes;

    // All that other threads touch.
    const std::thread::id mainThreadId = std::this_thread::get_id();
    std::atomic<int> pendingRequests = 0, pendingLoads = 0, pendingNoFills = 0;
};
