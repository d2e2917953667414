/*
 * Keeps a fill, its percent label and an icon in step. Both SetPercent overloads store the value
 * clamped to [0, 1] and end in Show, the first at once, the second on each tween step. Creation
 * takes the first path, so the authored percent is on display from the start.
 */
#include "app/shell/widgets/UIProgressBar_Custom.h"

#include "engine/core/maths/Numbers.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

REGISTER_CLASS(UIProgressBar_Custom);

void UIProgressBar_Custom::SetPercent(float value) {
    percent = Clamp01(value);
    // An inverse bar given 0.3 fills to 0.7 and reads 30%, while at 0 it stays empty.
    Show(inverse && percent > 0 ? 1 - percent : percent, value);
}

void UIProgressBar_Custom::SetPercent(float value, float animDuration, float delay, Callback<> callback) {
    // Stored before the tween runs, so a call made midway starts from the earlier target, not from
    // the fill on screen.
    const float from = std::exchange(percent, Clamp01(value));
    animation = Tween::Float(this, from, percent, animDuration, [this](float step) { Show(step, step); });
    animation.Delay(delay).OnComplete(std::move(callback));
}

void UIProgressBar_Custom::SetText(std::string_view text) {
    if (progressText) progressText->SetText(text);
}

void UIProgressBar_Custom::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("image", image);
    f.Optional("fillIcon", fillIcon);
    f.Optional("progressText", progressText);
    f.Optional("percent", percent);
    f.Optional("inverse", inverse);
}

void UIProgressBar_Custom::Show(float fill, float shownShare) {
    image->SetFillAmount(fill);
    SetText(fmt::format("{}%", std::lround(shownShare * 100)));
    UpdateIconPosition(fill);
}

void UIProgressBar_Custom::UpdateIconPosition(float fill) const {
    if (!fillIcon) return;
    Vec3 position = fillIcon->GetNode().LocalPosition();
    // At width 200 a fill of 0.75 puts the icon at x = 50, or at -50 when inverse.
    position.x = GetNode().Size().x * (inverse ? 0.5f - fill : fill - 0.5f);
    fillIcon->GetNode().SetLocalPosition(position);
}
