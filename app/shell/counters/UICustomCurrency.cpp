/*
 * Rolls the shown number from wherever it stands to each new amount. The instant variants start
 * the same roll as the plain ones and complete it at once, so both end on the same text.
 */
#include "app/shell/counters/UICustomCurrency.h"

#include "engine/core/maths/Numbers.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/playerdata/currencies/Currency.h"

REGISTER_CLASS(UICustomCurrency);

void UICustomCurrency::ShowLastValue(bool instant) {
    ShowLastValue();
    if (instant) rollTween.Complete();
}

void UICustomCurrency::ShowLastValueWithPercent(float percent, bool instant) {
    ShowLastValueWithPercent(percent);
    if (instant) rollTween.Complete();
}

void UICustomCurrency::ShowCurrentValue(bool instant) {
    ShowBalance();
    if (instant) rollTween.Complete();
}

void UICustomCurrency::Describe(Fields& f) {
    UICurrency::Describe(f);
    f.Optional("rollDuration", rollDuration);
    f.Optional("rollEase", rollEase);
}

void UICustomCurrency::OnEnable() {
    UICurrency::OnEnable();
    // A roll begun while enabling is finished here, so the counter doesn't open mid-count.
    rollTween.Complete();
}

void UICustomCurrency::OnDisable() {
    rollTween.Kill();
    UICurrency::OnDisable();
}

// The tween carries only the share: a float can't hold a large balance to the dollar.
void UICustomCurrency::RollTo(double target) {
    rollTween.Kill();
    // The start is captured by value because RefreshText moves displayedValue at each step. From
    // 100 to 200, a share of 0.25 shows 125.
    const auto step = [this, target, from = displayedValue](float share) {
        RefreshText(std::lerp(from, target, static_cast<double>(share)));
    };
    rollTween = Tween::Float(this, 0, 1, rollDuration, step).Ease(rollEase);
}

void UICustomCurrency::RefreshText(double value) {
    displayedValue = value;
    if (valueText) valueText->SetText(GroupThousands(Saturate<int64_t>(value)));
}
