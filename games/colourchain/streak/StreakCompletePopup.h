// The end of a ladder run ("StreakComplete_ZMR"): the prize, claimed as it is or doubled after a rewarded ad. The
// claim credits Cash and ends the run in one group save, then the mode's menu comes back behind its loading popup.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "games/colourchain/popups/BasePopupExt.h"

inline namespace engine {
class Label;
class Particles;
} // namespace engine

namespace ZMR {

class UIObjectFlyingAnimation;

class StreakCompletePopup : public BasePopupExt {
public:
    static constexpr const char* Name = "StreakComplete_ZMR";

    // `lost`: the checkpoint of a lost run, whose prize the save keeps until it is claimed.
    static Ref<StreakCompletePopup> Show(int money, bool lost);

    void Describe(Fields& f) override;

    void OnClaimClick();
    // The rewarded ad's grant: twice the prize.
    void OnWatchAdsClick();

    int Money() const { return money; }
    // The balance the claim's money icons land on, as it reads now.
    double CashShown() const { return cashShown; }

    // The label counts from `startValue` to `targetValue`; `onComplete` follows the count.
    void PlayCountUpSequence(int64_t targetValue, int64_t startValue, std::function<void()> onComplete);
    void SetButtonsVisible(bool visible, bool instant);
    // The amount the claim pays; the label starts at 0 and counts up to it.
    void SetPrize(int amount);
    // The prize label's text for `amount`: the authored money picture, a blank, then the grouped dollars.
    std::string PrizeText(int64_t amount) const;

private:
    void OnStart() override;
    void OnHide() override;
    void Claim(bool doubled);
    Routine ClaimThenGoHome();
    Routine ParticleBursts();
    // Ten money icons fly from the prize to the balance, each adding its share as it lands.
    Routine FlyPrize();
    void ShowCash();

    Ref<Label> moneyText;
    Ref<Label> titleText;
    Ref<Node> claimButton;
    Ref<Node> claimX2Button;
    Ref<Label> cashText;
    // A rich-text picture tag put before the prize; none when empty.
    std::string moneySpritePrefix;
    Ref<UIObjectFlyingAnimation> objectFlyingAnimation;
    std::vector<Ref<Particles>> particleSystems;
    float countDuration = 1.5f;
    float buttonPopDuration = 0.35f;
    float buttonPopOvershoot = 1.5f;
    float particleMinInterval = 0.3f;
    float particleMaxInterval = 0.9f;
    int particleBurstCount = 3;
    RoutineHandle particleRoutine;
    int money = 0;
    double cashShown = 0;
    bool prizeLanded = false;
    bool lost = false;
    bool claimed = false;
};

} // namespace ZMR
