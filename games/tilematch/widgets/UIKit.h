// Small scene widgets of the matching modes: the full-screen mask that takes every touch while the game acts by
// itself, objects that swap visibility with their own, a staged reveal, an idle wobble, a pool of copies, and
// holders of a widget's parts.
#pragma once

#include <vector>

#include "app/shell/widgets/UICustomTabItem.h"
#include "engine/core/maths/Vectors.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Animator;
class Button;
class Image;
class Label;
} // namespace engine

namespace tilematch::widgets {

// One per mode: the first that is made stays the one that `SetMask` shows.
template <class Self>
class MaskRaycastHandlerOf : public Component {
public:
    void Describe(Fields& f) override;
    static void SetMask(bool show) {
        if (instance && instance->maskRaycastImg) instance->maskRaycastImg->SetActive(show);
    }
    static bool Shown() { return instance && instance->maskRaycastImg && instance->maskRaycastImg->IsActiveSelf(); }
    Ref<Node> maskRaycastImg;

private:
    void OnCreate() override {
        if (!instance) instance = static_cast<Self*>(this);
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }
    static inline Ref<Self> instance;
};

class HideWhenEnable : public Component {
public:
    void Describe(Fields& f) override;
    std::vector<Ref<Node>> objectsToHide;
    std::vector<Ref<Node>> objectsToEnableTogether;

private:
    void OnEnable() override { Swap(true); }
    void OnDisable() override { Swap(false); }
    void Swap(bool enabled);
};

// Each time it is enabled, its steps vanish and then grow back one after another.
class UIShowSteps : public Component {
public:
    void Describe(Fields& f) override;
    std::vector<Ref<Node>> steps;
    float delayTime = 0;
    float scaleDuration = 0.2f;
    float intervalDuration = 0.2f;
    std::vector<Vec3> stepsOldScale;

private:
    void OnEnable() override;
    Tween reveal;
};

struct FloatRange {
    void Describe(Fields& f);
    float min = 0;
    float max = 0;
};

// An idle wobble about the screen's axis, at a speed of its own. One wobble runs however often it is enabled.
class UIBubbleAnimation : public Component {
public:
    void Describe(Fields& f) override;
    Ref<Animator> animator;
    FloatRange speedValue{1, 1};
    FloatRange rotateSpeedValue{1, 2};

private:
    void OnEnable() override;
    void Wobble();
    Tween wobble;
};

// Holds a widget's button, picture, rectangle and text.
class UICustomButton : public Component {
public:
    void Describe(Fields& f) override;
    Ref<Button> button;
    Ref<Image> image;
    Ref<Node> rectTransform;
    Ref<Label> text;

private:
    void OnCreate() override;
};

} // namespace tilematch::widgets

namespace Match3 {

// The widgets that both modes share, under each mode's name.
class HideWhenEnable : public tilematch::widgets::HideWhenEnable {};
class UIShowSteps : public tilematch::widgets::UIShowSteps {};
class UIBubbleAnimation : public tilematch::widgets::UIBubbleAnimation {};
class UICustomButton : public tilematch::widgets::UICustomButton {};

class MaskRaycastHandler : public tilematch::widgets::MaskRaycastHandlerOf<MaskRaycastHandler> {};

// Hidden copies of a template, made on demand under one parent.
class UIPoolingObjects : public Component {
public:
    void Describe(Fields& f) override;
    void Pooling(int amount, float scaleValue);

    int objectAmonut = 0;
    Ref<Node> poolingTransform;
    Ref<Node> objectPool;
    std::vector<Ref<Node>> objectPools;
};

// A picture and its text.
class UINode : public Component {
public:
    void Describe(Fields& f) override;
    Ref<Image> image;
    Ref<Label> nodeText;

private:
    void OnCreate() override;
};

} // namespace Match3

namespace Ziriz2 {

// The widgets that both modes share, under each mode's name.
class HideWhenEnable : public tilematch::widgets::HideWhenEnable {};
class UIShowSteps : public tilematch::widgets::UIShowSteps {};
class UIBubbleAnimation : public tilematch::widgets::UIBubbleAnimation {};
class UICustomButton : public tilematch::widgets::UICustomButton {};

class MaskRaycastHandler : public tilematch::widgets::MaskRaycastHandlerOf<MaskRaycastHandler> {};

// A tab that swaps a normal and a selected marker.
class UICustomTabItem : public ::UICustomTabItem {};

// The game's node steps away while any popup shows, and comes back when none does.
class HideWhenShowPopup : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Node> gameNode;

private:
    void OnUpdate() override;
};

// Switches an animator on and off, for animation events and buttons.
class UIAnimatorHelper : public Component {
public:
    void EnableAnimator();
    void DisableAnimator();

    void Describe(Fields& f) override;

    Ref<Animator> animator;
};

// An element's picture and its name.
class UIElement : public Component {
public:
    void Describe(Fields& f) override;
    Ref<Image> elementIcon;
    Ref<Label> elementNameText;

private:
    void OnCreate() override;
};

// Named by an animator state's `onEnter`: gives its animator a "Delay" from 0.1 to 1 second, which a state that
// waits by it reads, so that copies of one animated object start out of step.
class OnAnimEnter : public Component {
public:
    void OnStateEnter();

    void Describe(Fields& f) override;
};

} // namespace Ziriz2
