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

// What a custom bar's form fills to, and its label from the first step on.
struct Shown {
    float target;
    std::string text;
};

Shown OutOf(float cur, float max) {
    return {Share(cur, max), Fraction(cur, max)};
}

// Within the last `coefficient` units below the maximum, labelled with the real numbers.
Shown NearTheTop(float coefficient, float cur, float max) {
    return {Share(cur - (max - coefficient), coefficient), Fraction(cur, max)};
}

// The same, labelled with the part within them.
Shown WithinTheTop(float coefficient, float cur, float max) {
    const float within = cur - (max - coefficient);
    return {Share(within, coefficient), Fraction(within, coefficient)};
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
    const Shown shown = OutOf(cur, max);
    Animate(shown.target, shown.text, animDuration, delay, std::move(callback));
}

void UICustomProgressbar::SetProgress(float coefficient, float cur, float max, float animDuration, float delay,
                                      Callback<> callback) {
    const Shown shown = NearTheTop(coefficient, cur, max);
    Animate(shown.target, shown.text, animDuration, delay, std::move(callback));
}

void UICustomProgressbar::SetPercent(float coefficient, float cur, float max, float animDuration, float delay,
                                     Callback<> callback) {
    const Shown shown = WithinTheTop(coefficient, cur, max);
    Animate(shown.target, shown.text, animDuration, delay, std::move(callback));
}

void UICustomProgressbar::Animate(float target, const std::string& text, float animDuration, float delay,
                                  Callback<> callback) {
    SetText(text);
    UIOtherProgressBar::Animate(target, animDuration, delay, std::move(callback),
                                [this, text](float) { SetText(text); });
}

} // namespace Ziriz2

namespace Match3 {

REGISTER_CLASS(UICustomProgressbar);

void UICustomProgressbar::SetPercent(float cur, float max, float animDuration, float delay, Callback<> callback) {
    const Ziriz2::Shown shown = Ziriz2::OutOf(cur, max);
    Animate(shown.target, shown.text, animDuration, delay, std::move(callback));
}

void UICustomProgressbar::SetProgress(float coefficient, float cur, float max, float animDuration, float delay,
                                      Callback<> callback) {
    const Ziriz2::Shown shown = Ziriz2::NearTheTop(coefficient, cur, max);
    Animate(shown.target, shown.text, animDuration, delay, std::move(callback));
}

void UICustomProgressbar::SetPercent(float coefficient, float cur, float max, float animDuration, float delay,
                                     Callback<> callback) {
    const Ziriz2::Shown shown = Ziriz2::WithinTheTop(coefficient, cur, max);
    Animate(shown.target, shown.text, animDuration, delay, std::move(callback));
}

void UICustomProgressbar::Animate(float target, const std::string& text, float animDuration, float delay,
                                  Callback<> callback) {
    SetText(text);
    const float from = std::exchange(percent, std::clamp(target, 0.0f, 1.0f));
    Tween::Float(this, from, percent, animDuration, [this](float shown) { image->SetFillAmount(shown); })
        .Delay(delay)
        .OnComplete(std::move(callback));
}

} // namespace Match3
