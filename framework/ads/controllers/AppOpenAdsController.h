// Shows an ad at launch and when the app returns, but never around another full-screen ad or during a purchase.
#pragma once

#include <set>

#include "engine/core/time/Calendar.h"
#include "framework/ads/controllers/AdsController.h"

namespace zelto::ads {

class AppOpenAdsController : public AdsController {
public:
    // What can keep app-open ads away. Each cause is held and released by itself, apart from `displayable`.
    enum class Hold { Interstitial, Rewarded, Purchase, Restore };

    using AdsController::AdsController;

    // Does nothing when app-open ads aren't configured. The store calls it for its two causes.
    static void SetHold(Hold cause, bool held);

    void Init() override;
    void OnAllSet() override;
    void ShowAds() override;

    // The launch show is still to come.
    bool showAtLoaded = false;

private:
    void OnAdsLoaded(AdsDisplayer& displayer, const AdsInfo* adsInfo) override;
    void OnAdsHide(AdsDisplayer& displayer) override;

    void YieldTo(AdsType format, Hold cause);
    bool MayShow() const;
    void UpdateNextShowTime();
    static bool IsDayZero();

    AdsDisplayer* appOpenAd = nullptr;
    std::set<Hold> holds;
    float showAtLoadedTimeout = 0; // on the scaled clock
    bool isBarredForRun = false;
    bool isFirstLaunch = false;
    DateTime nextShowTime = Calendar::Now();
};

} // namespace zelto::ads
