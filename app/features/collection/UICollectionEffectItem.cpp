/*
 * Runs one picture through a single tween sequence: grow and glow, hold, fly to the focus, sparkle
 * and shrink away. At the end the node is deactivated, which hands the picture back to its pool.
 * SetData comes before Play, as it supplies the sprite and clears the glow that Play fades in.
 */
#include "app/features/collection/UICollectionEffectItem.h"

#include "app/features/collection/CollectionAsset.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"

namespace Feature::Collection {

REGISTER_CLASS(UICollectionEffectItem);

void UICollectionEffectItem::SetData(const CollectionItem& item) {
    itemImage->SetSprite(item.thumbnail);
    itemImage->SetNativeSize();
    glowGroup->SetColor(Color::White().WithAlpha(0));
}

Tween UICollectionEffectItem::Play(Vec2 focusPoint, float moveDelay) {
    playTween.Kill();
    SetActive(true);
    GetNode().SetLocalScale(0);
    PlayShinyParticle();
    // The extra delay lengthens the hold, so all pictures pop up together but leave in turn. With
    // the default times and no delay this lasts 0.25 + 0.35 + 0.55 + 0.15 = 1.3; the glow fades
    // run alongside and add nothing.
    playTween = Tween::Sequence(this)
                    .Then(Tween::Scale(this, 1.0f, appearDuration).Ease(Ease::OutBack))
                    .With(Tween::Fade(glowGroup, 1, glowDuration))
                    .ThenWait(holdDuration + moveDelay)
                    .Then(Tween::AnchorMove(this, focusPoint, moveDuration).Ease(Ease::InBack))
                    .With(Tween::Fade(glowGroup, 0, glowDuration))
                    .ThenCall(this, [this] { PlayShinyParticle(); })
                    .Then(Tween::Scale(this, 0.0f, disappearDuration).Ease(Ease::InBack))
                    .OnComplete(this, [this] { Release(); });
    return playTween;
}

void UICollectionEffectItem::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("itemImage", itemImage);
    f.Required("shinyParticle", shinyParticle);
    f.Required("glowGroup", glowGroup);
    f.Optional("appearDuration", appearDuration);
    f.Optional("holdDuration", holdDuration);
    f.Optional("moveDuration", moveDuration);
    f.Optional("disappearDuration", disappearDuration);
    f.Optional("glowDuration", glowDuration);
}

void UICollectionEffectItem::PlayShinyParticle() {
    shinyParticle->Restart();
}

} // namespace Feature::Collection
