// One picture of the boost effect: it pops up, glows, and flies into the amount. It is free while inactive.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class CanvasGroup;
class Image;
class Particles;
} // namespace engine

namespace Feature::Collection {

struct CollectionItem;

class UICollectionEffectItem : public Component {
public:
    void SetData(const CollectionItem& item);
    // Flies to an anchored position.
    Tween Play(Vec2 focusPoint, float moveDelay);
    float MoveDuration() const { return moveDuration; }
    void Describe(Fields& f) override;

private:
    void OnDisable() override { playTween.Kill(); }
    void PlayShinyParticle();
    void Release() { SetActive(false); }

    Ref<Image> itemImage;
    Ref<Particles> shinyParticle;
    Ref<CanvasGroup> glowGroup;
    float appearDuration = 0.25f;
    float holdDuration = 0.35f;
    float moveDuration = 0.55f;
    float disappearDuration = 0.15f;
    float glowDuration = 0.15f;

    Tween playTween;
};

} // namespace Feature::Collection
