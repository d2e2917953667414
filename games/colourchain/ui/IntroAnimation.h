// What the level intro's clips call at their moments: the banner's sounds, the roll of the board once the banner has
// risen (`TriggerRoulette`), and the key bar's and the start overlay's own clips.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

inline namespace engine {
class SkeletonAnimation;
} // namespace engine

namespace ZMR {

class IntroAnimationEventCallback : public Component {
public:
    void Describe(Fields& f) override;

    // The board rolls in: raised when the intro's banner has gone up.
    static inline Event<> OnMoveUpAnimationComplete;

    void TriggerRoulette();
    void PlayPopAppearSFX();
    void PlayBannerArriveAppearSFX();
    void PlayBannerGoUpSFX();
};

// Plays "Key_Init" or "Key_Appear" from its start on track 0 of the key bar's clips.
class StartKeyBridge : public Component {
public:
    void Describe(Fields& f) override;

    void PlayKeyInit();
    void PlayKeyAppear();

private:
    Ref<SkeletonAnimation> keyAnimator;
};

// Plays "Overlay_Init" or "Overlay_Exit" the same way on the start overlay's clips.
class StartOverlayBridge : public Component {
public:
    void Describe(Fields& f) override;

    void PlayOverlayInit();
    void PlayOverlayExit();

private:
    Ref<SkeletonAnimation> overlayAnimator;
};

} // namespace ZMR
