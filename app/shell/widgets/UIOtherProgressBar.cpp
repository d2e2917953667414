#include "app/shell/widgets/UIOtherProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace Ziriz2 {

REGISTER_CLASS(UIOtherProgressBar);
REGISTER_CLASS(UICustomProgressbar);

namespace {

std::string Percentage(float value) {
    return fmt::format("{}%", std::lround(value * 100));
}

// Whole numbers without a point, fractions as short as they go.
std::string Fraction(float cur, float max) {
    return fmt::format("{} / {}", cur, max);
}

// A maximum of 0 shows an empty bar.
float Share(float part, float whole) {
    return whole == 0 ? 0 : part / whole;
}

} // namespace

void UIOtherProgressBar::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("progressImage", progressImage);
    f.Optional("progressText", progressText);
    f.Optional("percent", percent);
}

void UIOtherProgressBar::SetPercent(float value) {
    percent = std::clamp(value, 0.0f, 1.0f);
    if (progressImage) progressImage->SetFillAmount(percent);
    SetText(Percentage(value));
}

void UIOtherProgressBar::SetPercent(float value, float animDuration, float delay, Callback<> callback) {
    Animate(value, animDuration, delay, std::move(callback), [this](float shown) { SetText(Percentage(shown)); });
}

void UIOtherProgressBar::SetMaskPercent(float value) {
    if (progressImage) progressImage->SetFillAmount(value);
}

void UIOtherProgressBar::SetText(std::string_view text) {
    if (progressText) progressText->SetText(text);
}

void UIOtherProgressBar::Animate(float target, float animDuration, float delay, Callback<> callback,
                                 std::function<void(float)> label) {
    const float from = std::exchange(percent, std::clamp(target, 0.0f, 1.0f));
    const auto show = [this, label = std::move(label)](float shown) {
        if (progressImage) progressImage->SetFillAmount(shown);
        label(shown);
    };
    Tween::Float(this, from, percent, animDuration, show).Delay(delay).OnComplete(std::move(callback));
}

void UICustomProgressbar::SetPercent(float cur, float max, float animDuration, float delay, Callback<> callback) {
    const std::string text = Fraction(cur, max);
    SetText(text);
    Animate(Share(cur, max), animDuration, delay, std::move(callback), [this, text](float) { SetText(text); });
}

void UICustomProgressbar::SetProgress(float coefficient, float cur, float max, float animDuration, float delay,
                                      Callback<> callback) {
    const std::string text = Fraction(cur, max);
    SetText(text);
    Animate(Share(cur - (max - coefficient), coefficient), animDuration, delay, std::move(callback),
            [this, text](float) { SetText(text); });
}

void UICustomProgressbar::SetPercent(float coefficient, float cur, float max, float animDuration, float delay,
                                     Callback<> callback) {
    const float within = cur - (max - coefficient);
    const std::string text = Fraction(within, coefficient);
    SetText(text);
    Animate(Share(within, coefficient), animDuration, delay, std::move(callback),
            [this, text](float) { SetText(text); });
}

} // namespace Ziriz2
