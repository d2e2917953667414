// The cash pop-up of one tube: when a completed tube pays through the combo, "+" and the amount rise with the paying
// tier's icon from the tube towards a point above it, fade and go.
#pragma once

#include <cstdint>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace engine {
class CanvasGroup;
class Image;
class Label;
} // namespace engine

namespace CoreKavo {

class CollectCashInTube : public Component {
public:
    void Describe(Fields& f) override;

    // The hidden rest state; the tube calls it when it is set up.
    void Init();
    // `value` in thousands of cash.
    void Setup(int64_t value, const Sprite* icon);
    void Play();
    void Hide();

    // The label's text for `value` thousands.
    static std::string ValueText(int64_t value, int digit, int precision);

    Ref<Node> target;
    Ref<Image> image;
    Ref<Label> txtValue;
    Ref<Node> moveFrom;
    Ref<Node> moveTo;
    int digit = 4;
    int precision = 0;
    float scaleTime = 0.25f;
    float moveTime = 0.6f;
    engine::Ease scaleEase = engine::Ease::OutBack;
    engine::Ease moveEase = engine::Ease::InQuad;

private:
    void OnDisable() override;
    void OnDestroy() override;
    Ref<CanvasGroup> EnsureCanvasGroup();

    Ref<CanvasGroup> canvasGroup;
    Tween seq;
    // A world canvas is drawn in points: its authored scale is the pop-up's full size.
    Vec3 fullScale{1, 1, 1};
    bool hasFullScale = false;
};

} // namespace CoreKavo
