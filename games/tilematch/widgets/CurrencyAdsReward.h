// A currency for a rewarded ad, up to three times a day: the budget refills to 3 once the day's deadline, kept in the
// mode's record under the mode's timer key, has passed. The credit and the spent budget are written together, so a
// kill never pays again. Once the budget is spent, the note's countdown runs to the refill.
#pragma once

#include "engine/core/async/Task.h"
#include "engine/scene/Component.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class Label;
}

namespace tilematch::widgets {

class CurrencyAdsReward : public Component {
public:
    void CollectReward();
    void CheckAdsAmount();

    void Describe(Fields& f) override;

protected:
    explicit CurrencyAdsReward(const ShellMode& mode) : mode(mode) {}

private:
    void OnEnable() override;
    void ShowAdsAmountText();
    // The note's countdown, when it holds one, runs to the refill.
    void StartRefillCountdown(double seconds);

    const ShellMode& mode;
    int currencyId = 1002;
    int value = 100;
    Ref<Node> adsButton;
    Ref<Node> AdsNotReadyNode;
    Ref<Label> adsAmountText;
};

} // namespace tilematch::widgets

namespace Match3 {
class UICurrencyAdsReward : public tilematch::widgets::CurrencyAdsReward {
public:
    UICurrencyAdsReward() : CurrencyAdsReward(tilematch::kMatch3Shell) {}
};
} // namespace Match3

namespace Ziriz2 {
class UICurrencyAdsReward : public tilematch::widgets::CurrencyAdsReward {
public:
    UICurrencyAdsReward() : CurrencyAdsReward(tilematch::kZiriz2Shell) {}
};
} // namespace Ziriz2
