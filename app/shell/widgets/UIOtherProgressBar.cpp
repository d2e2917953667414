#include "app/shell/widgets/UIOtherProgressBar.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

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
    const float from = std::exchange(percent, std::clamp(value, 0.0f, 1.0f));
    const auto show = [this](float shown) {
        if (progressImage) progressImage->SetFillAmount(shown);
        SetText(Percentage(shown));
    };
    Tween::Float(this, from, percent, animDuration, show).Delay(delay).OnComplete(std::move(callback));
}

void UIOtherProgressBar::SetMaskPercent(float value) {
    if (progressImage) progressImage->SetFillAmount(value);
}

void UIOtherProgressBar::SetText(std::string_view text) {
    if (progressText) progressText->SetText(text);
}

template <class BaseBar>
void CustomProgressbarOf<BaseBar>::SetPercent(float cur, float max, float animDuration, float delay,
                                              Callback<> callback) {
    const Shown shown = OutOf(cur, max);
    Animate(shown.target, shown.text, animDuration, delay, std::move(callback));
}

template <class BaseBar>
void CustomProgressbarOf<BaseBar>::SetProgress(float coefficient, float cur, float max, float animDuration, float delay,
                                               Callback<> callback) {
    const Shown shown = NearTheTop(coefficient, cur, max);
    Animate(shown.target, shown.text, animDuration, delay, std::move(callback));
}

template <class BaseBar>
void CustomProgressbarOf<BaseBar>::SetPercent(float coefficient, float cur, float max, float animDuration, float delay,
                                              Callback<> callback) {
    const Shown shown = WithinTheTop(coefficient, cur, max);
    Animate(shown.target, shown.text, animDuration, delay, std::move(callback));
}

template <class BaseBar>
void CustomProgressbarOf<BaseBar>::Animate(float target, const std::string& text, float animDuration, float delay,
                                           Callback<> callback) {
    const float from = std::exchange(this->percent, std::clamp(target, 0.0f, 1.0f));
    // A tween of its own, so that an earlier one runs out beside it. The label reads the new numbers from its first
    // step, once the delay has run.
    const auto show = [this, text](float shown) {
        ShowFill(shown);
        this->SetText(text);
    };
    Tween::Float(this, from, this->percent, animDuration, show).Delay(delay).OnComplete(std::move(callback));
}

template <class BaseBar>
void CustomProgressbarOf<BaseBar>::ShowFill(float value) {
    // The plain bar may have no fill; the kit's bar always has one.
    if constexpr (std::is_same_v<BaseBar, UIOtherProgressBar>) {
        this->SetMaskPercent(value);
    } else {
        this->image->SetFillAmount(value);
    }
}

template class CustomProgressbarOf<UIOtherProgressBar>;
template class CustomProgressbarOf<UIProgressBar>;

} // namespace Ziriz2

namespace Match3 {
REGISTER_CLASS(UICustomProgressbar);
} // namespace Match3
