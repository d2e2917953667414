// Shows where a boost comes from: the items of the complete group fly into the raised amount.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

inline namespace engine {
class CanvasGroup;
} // namespace engine

namespace Feature::Collection {

struct CollectionGroup;
class UICollectionEffectItem;

class UICollectionEffectController : public Component {
public:
    static Ref<UICollectionEffectController> Ins() { return instance; }

    // The focus may be on any canvas. Gives the whole effect, to await. One effect plays at a time.
    Tween PlayEffect(const CollectionGroup* boostGroup, const Node& focus, Callback<> onComplete = {});
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    Ref<UICollectionEffectItem> TakeFreeItem();
    Tween PlayOverlay(float duration);

    static inline Ref<UICollectionEffectController> instance;

    Ref<Node> effectContainer;
    Template<UICollectionEffectItem> itemEffectPrefab;
    Ref<CanvasGroup> overlay;
    float itemDelay = 0.12f;
    float overlayFadeDuration = 0.25f;
    Vec2 spawnAreaSize{600, 400};
    float screenPadding = 80;
    float nextMoveBeforePreviousArrive = 0.12f;

    std::vector<Ref<UICollectionEffectItem>> itemPool;
    Tween overlayTween;
};

} // namespace Feature::Collection
