// The pair mode's hold on native ads: after each request let through, the next `nativeAdDelayNumber` are held back.
#pragma once

#include "framework/core/singletons/SingletonMono.h"

namespace Ziriz2 {

class AdsCustomManager : public zelto::SingletonMono<AdsCustomManager> {
public:
    // Whether a native ad is held back now; asked with `updateCallCount`, the count moves on.
    bool IsNativeAdDelaying(bool updateCallCount);

    void Describe(Fields& f) override;

    int nativeAdDelayNumber = 1;
    int currentNativeAdDelayCount = 0;

private:
    void OnCreate() override;
};

} // namespace Ziriz2
