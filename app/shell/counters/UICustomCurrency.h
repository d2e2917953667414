// A currency counter that rolls to each new amount, and can be held at the one before while a reward is shown.
#pragma once

#include "engine/motion/Tween.h"
#include "framework/core/playerdata/widgets/UICurrency.h"

class UICustomCurrency : public zelto::UICurrency {
public:
    using UICurrency::ShowLastValue;
    using UICurrency::ShowLastValueWithPercent;

    void ShowLastValue(bool instant);
    void ShowLastValueWithPercent(float percent, bool instant);
    void ShowCurrentValue(bool instant);

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowAmount(double amount) override { RollTo(amount); }

    void RollTo(double target);
    void RefreshText(double value);

    float rollDuration = 0.6f;
    Ease rollEase = Ease::OutCubic;

    double displayedValue = 0;
    Tween rollTween;
};
