// Two small pieces of the mode's screens: an animated title that loops its clip whenever it shows, and a light on the
// loading screen that swings between two angles.
#pragma once

#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace HZ {

class TitleAnim : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    Ref<SkeletonAnimation> skeletonGraphic;
};

class LoadingLightUI : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // From, to, in degrees about the screen's axis.
    Vec2 angle{-20, 20};
    Ref<Node> rt;
    Tween swing;
};

} // namespace HZ
