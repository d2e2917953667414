// The loading bar shown while the hub enters the mode. Near its end the menu looks for a run to resume or pay.
#pragma once

#include "engine/motion/Routine.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
class ProgressBar;
} // namespace engine

namespace tevrinquass {

class PopupFakeLoading : public zelto::BasePopup {
public:
    static Ref<PopupFakeLoading> Show();
    void Describe(Fields& f) override;

    void ResetUI() { SetProgress(0); }
    void SetProgress(float value);
    static float EaseOut(float t);
    // The percent text of a value: the nearest whole percent, a half to the even one, at least two digits.
    static std::string PercentText(float value);

private:
    void OnStart() override;
    Routine AnimateTo(float target, float duration);
    Routine LoadingFlow();

    Ref<ProgressBar> slider;
    Ref<Label> percentText;
    float shown = 0;
};

} // namespace tevrinquass
