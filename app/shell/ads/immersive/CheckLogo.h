// Shows an ad's big picture only when the advertiser has sent no logo.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/render/CanvasGroup.h"
#include "platform/ads/immersive/NativeAdHolder.h"

class CheckLogo : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnAdLoaded();
    Routine ShowBigImageWithoutLogo();

    Ref<platform::NativeAdHolder> nativeAdHolder;
    Ref<CanvasGroup> bigImgCanvasGrp;
};
