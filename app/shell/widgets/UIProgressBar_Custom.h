// A filled bar with a percent label, and an icon that rides the edge of the fill.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

class UIProgressBar_Custom : public Component {
public:
    void SetPercent(float value);
    // Fills with the value itself, even when the bar is inverse.
    void SetPercent(float value, float animDuration, float delay, Callback<> callback = {});
    void SetText(std::string_view text);
    bool IsProgressRunning() const { return animation.IsActive(); }

    void Describe(Fields& f) override;

private:
    void OnCreate() override { SetPercent(percent); }

    void Show(float fill, float shownShare);
    void UpdateIconPosition(float fill) const;

    Ref<Image> image;
    Ref<Image> fillIcon;
    Ref<Label> progressText;
    float percent = 0.5f;
    bool inverse = false;

    Tween animation;
};
