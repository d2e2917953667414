// The pair garden's level-won logo: the shared logo's swing, loop and tap to continue, with butterflies released over
// the floor as it shows, and the ladder's interstitial before the tap is offered.
#pragma once

#include "games/tilematch/screens/InGameView.h"

namespace Ziriz2 {

class UIWinLogoAnimation : public Match3::UIWinLogoAnimation {
public:
    void Describe(Fields& f) override;

    void Show(Callback<> onComplete);
    void WinLogoIn() override;
    void WinLogoLoop() override;
    void WinLogoShowComplete() override;
    // `count` butterflies around the floor's middle, about evenly apart, the first after `delay`, then one each
    // `interval`.
    void PlayButterflyEffect(int count, float delay, float interval);

private:
    Tween butterflies;
};

} // namespace Ziriz2
