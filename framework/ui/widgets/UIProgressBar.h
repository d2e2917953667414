// A filled image with an optional percentage.
#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

class UIProgressBar : public Component {
public:
    float Percent() const { return percent; }
    // From 0 to 1. The label shows a value beyond that as it is.
    void SetPercent(float value);
    // The fill isn't inverted in this form.
    void SetPercent(float value, float animDuration, float delay = 0, Callback<> callback = {});
    void SetText(std::string_view text);

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;

    Ref<Image> image;
    Ref<Label> progressText;
    float percent = 0.5f;
    bool inverse = false;

private:
    void ShowFill();
    void ShowPercentage(float value);

    Tween animation;
};
