/*
 * Plays the boost effect: the pictures of a group's items pop up scattered around the focus, then
 * fly into it one after another while an overlay covers the scene. PlayEffect takes pictures from
 * a pool in which an inactive node means a free one, staggers their flights, and measures the
 * longest. The overlay's tween is timed by that length and stands for the whole effect, so it
 * carries the completion callback.
 */
#include "app/features/collection/UICollectionEffectController.h"

#include "app/features/collection/CollectionAsset.h"
#include "app/features/collection/EffectPositions.h"
#include "app/features/collection/UICollectionEffectItem.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"

namespace Feature::Collection {

REGISTER_CLASS(UICollectionEffectController);

Tween UICollectionEffectController::PlayEffect(const CollectionGroup* boostGroup, const Node& focus,
                                               Callback<> onComplete) {
    // With nothing to show, the callback runs before this returns, and the tween given back is
    // empty.
    if (!boostGroup || boostGroup->items.empty()) {
        onComplete();
        return {};
    }
    // Start and landing points must share the container's space, so the focus is brought over from
    // its own canvas first.
    const Vec2 landing(effectContainer->WorldToLocal(Canvas::MatchPosition(focus, *effectContainer)));
    const std::vector<Vec2> starts = GenerateEvenRandomPositions(
        Count(boostGroup->items), landing, effectContainer->LocalRect(), spawnAreaSize, screenPadding);
    float moveDelay = 0;
    float longest = 0;
    for (size_t i = 0; i < boostGroup->items.size(); ++i) {
        // Play activates the picture, and that keeps the next turn from taking the same one.
        const Ref<UICollectionEffectItem> picture = TakeFreeItem();
        picture->GetNode().SetAnchoredPosition(i < starts.size() ? starts[i] : Vec2(0));
        picture->SetData(boostGroup->items[i]);
        longest = std::max(longest, picture->Play(landing, moveDelay).Duration());
        // With the default times a flight lasts 0.55 and the next starts 0.12 before it ends, so
        // the delays run 0, 0.43, 0.86. itemDelay is the least gap when flights are short.
        moveDelay += std::max(itemDelay, picture->MoveDuration() - nextMoveBeforePreviousArrive);
    }
    return PlayOverlay(longest).OnComplete(this, [onComplete] { onComplete(); });
}

void UICollectionEffectController::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("effectContainer", effectContainer);
    f.Required("itemEffectPrefab", itemEffectPrefab);
    f.Optional("overlay", overlay);
    f.Optional("itemDelay", itemDelay);
    f.Optional("overlayFadeDuration", overlayFadeDuration);
    f.Optional("spawnAreaSize", spawnAreaSize);
    f.Optional("screenPadding", screenPadding);
    f.Optional("nextMoveBeforePreviousArrive", nextMoveBeforePreviousArrive);
}

void UICollectionEffectController::OnCreate() {
    // A newer controller replaces the older one, node and all.
    if (instance) instance->GetNode().Destroy();
    instance = this;
    // Pictures laid out with the effect serve as the first of its pool.
    const Node& home = effectContainer ? *effectContainer : GetNode();
    itemPool = home.GetAllInChildren<UICollectionEffectItem>(Search::IncludeInactive);
}

Ref<UICollectionEffectItem> UICollectionEffectController::TakeFreeItem() {
    for (const Ref<UICollectionEffectItem>& picture : itemPool) {
        if (!picture->GetNode().IsActiveSelf()) return picture;
    }
    return itemPool.emplace_back(itemEffectPrefab.Instantiate(effectContainer, Activation::Inactive));
}

Tween UICollectionEffectController::PlayOverlay(float duration) {
    if (!overlay) return Tween::Sequence(this).ThenWait(duration).Unscaled();
    // Killed before the overlay is switched on, because the old tween's kill handler switches it
    // off.
    overlayTween.Kill();
    overlay->SetActive(true);
    overlay->SetColor(Color::White().WithAlpha(0));
    // The fade out begins when the last picture is done: for a duration of 2.16 and a fade of
    // 0.25, the overlay holds for 1.91 and the whole takes 2.41.
    overlayTween = Tween::Fade(overlay, 1, overlayFadeDuration)
                       .ThenWait(std::max(0.0f, duration - overlayFadeDuration))
                       .Then(Tween::Fade(overlay, 0, overlayFadeDuration))
                       .OnKill(overlay, [this] { overlay->SetActive(false); });
    return overlayTween;
}

} // namespace Feature::Collection
