/*
 * Sets the fill and the percentage label, at once or by a tween. The percent field holds the
 * clamped target from the moment it is set, even while a tween is still on its way there. Both
 * forms of SetPercent end the running animation first, so the latest call decides what is shown.
 */
#include "framework/ui/widgets/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

REGISTER_CLASS(UIProgressBar);

void UIProgressBar::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("image", image);
    f.Optional("progressText", progressText);
    f.Optional("percent", percent);
    f.Optional("inverse", inverse);
}

void UIProgressBar::OnCreate() {
    // With a tween already set, the fill is left to it.
    if (!animation) ShowFill();
}

void UIProgressBar::SetPercent(float value) {
    animation.Kill();
    percent = std::clamp(value, 0.0f, 1.0f);
    ShowFill();
    // Takes the raw value, not the clamped one: 1.2 fills the image and reads 120%.
    ShowPercentage(value);
}

void UIProgressBar::SetPercent(float value, float animDuration, float delay, Callback<> callback) {
    // A longer one that is still running would have the last word.
    animation.Kill(true);
    // The old target becomes the tween's start as the new one is stored: 1.5 after 0.25 runs from
    // 0.25 to 1.
    const float from = std::exchange(percent, std::clamp(value, 0.0f, 1.0f));
    const auto show = [this](float shown) {
        image->SetFillAmount(shown);
        ShowPercentage(shown);
    };
    animation = Tween::Float(this, from, percent, animDuration, show).Delay(delay).OnComplete(std::move(callback));
}

void UIProgressBar::SetText(std::string_view text) {
    if (progressText) progressText->SetText(text);
}

void UIProgressBar::ShowFill() {
    // Inverted, 0.3 fills 0.7 of the image, but 0 stays empty.
    image->SetFillAmount(inverse && percent > 0 ? 1 - percent : percent);
}

void UIProgressBar::ShowPercentage(float value) {
    SetText(fmt::format("{}%", std::lround(value * 100)));
}
