// The matching modes' bars: a fill with an optional "0%" label, and the custom bar of each mode that shows a value out
// of a maximum. The pair mode's loading popup and the colour chain's loading popup drive the plain bar.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "framework/ui/widgets/UIProgressBar.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace Ziriz2 {

class UIOtherProgressBar : public Component {
public:
    float Percent() const { return percent; }
    // Stores the value clamped to [0, 1] and fills to it; the label shows the value as given.
    void SetPercent(float value);
    // Runs from the stored percent to the new one. An earlier call's tween is left to run out.
    void SetPercent(float value, float animDuration, float delay = 0, Callback<> callback = {});
    // The fill alone, unclamped; the stored percent stays.
    void SetMaskPercent(float value);
    void SetText(std::string_view text);

    void Describe(Fields& f) override;

protected:
    Ref<Image> progressImage;
    Ref<Label> progressText;
    float percent = 0.5f;
};

// The custom bar's three forms over either base bar: "{0} / {1}" of a value out of a maximum, or of the part of it
// within the last `coefficient` units below the maximum. The label shows the final numbers from the first step; only
// the fill moves, and a call leaves an earlier call's tween to run out.
template <class BaseBar>
class CustomProgressbarOf : public BaseBar {
public:
    using BaseBar::SetPercent;
    void SetPercent(float cur, float max, float animDuration, float delay, Callback<> callback = {});
    void SetProgress(float coefficient, float cur, float max, float animDuration, float delay,
                     Callback<> callback = {});
    void SetPercent(float coefficient, float cur, float max, float animDuration, float delay, Callback<> callback = {});

private:
    void Animate(float target, const std::string& text, float animDuration, float delay, Callback<> callback);
    void ShowFill(float value);
};

// The pair mode's custom bar, on its own plain bar.
class UICustomProgressbar : public CustomProgressbarOf<UIOtherProgressBar> {};

} // namespace Ziriz2

// The triple mode's custom bar, on the interface kit's bar.
namespace Match3 {

class UICustomProgressbar : public Ziriz2::CustomProgressbarOf<UIProgressBar> {};

} // namespace Match3
