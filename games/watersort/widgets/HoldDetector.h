// Hold to peek: a press held on its area for holdDuration fades the given groups out and hides the native-ad slot;
// the release fades them back in and shows the slot again.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace CoreKavo {

class AdsNativeHandler;

class HoldDetector : public Component, public PressHandler {
public:
    void Describe(Fields& f) override;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    bool IsHolding() const { return isHolding; }
    bool IsHidden() const { return isHidden; }

    float holdDuration = 1.5f;
    float fadeOutDuration = 0.3f;
    float fadeInDuration = 0.2f;
    std::vector<Ref<CanvasGroup>> objHold;
    // The native-ad slot, switched off while the groups are hidden.
    Ref<AdsNativeHandler> nativeAds;

private:
    void Fade(float from, float to, float seconds, std::function<void()> done);

    bool isHolding = false;
    bool isHidden = false;
    Tween holdTimer;
    std::vector<Tween> fades;
    Tween fadeDone;
};

} // namespace CoreKavo
