// The pair mode's break between two ads: a countdown started after a stretch of play, and an interstitial shown at the
// next check once it has run out. Each countdown leads to one check at the most.
#pragma once

#include "framework/core/playerdata/SynchronizableTime.h"
#include "framework/core/singletons/SingletonMono.h"

namespace Ziriz2::Feature {

class BreakAdsController : public zelto::SingletonMono<BreakAdsController> {
public:
    // The deadline's id among the player's deadlines.
    static constexpr int kBreakAdsTimeId = 40;

    void StartCountDown();
    void CheckAndShowBreakAds();

    zelto::SynchronizableTime breakAdsTime{kBreakAdsTimeId};
    int timeCoundDown = 60;
    bool isCountDown = false;

    void Describe(Fields& f) override;
};

} // namespace Ziriz2::Feature
