/*
 * Animates one node as a short pop-up that grows, rises and fades, then switches it off again.
 * Init puts it in its hidden state, Setup fills in icon and text, and Play runs one tween sequence
 * that ends in Hide. The three share that sequence and the remembered full scale, so a new run
 * first kills the old one.
 */
#include "games/watersort/combo/CollectCashInTube.h"

#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/texts/NumberExt.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(CollectCashInTube);

void CollectCashInTube::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("target", target);
    f.Optional("image", image);
    f.Optional("txtValue", txtValue);
    f.Optional("moveFrom", moveFrom);
    f.Optional("moveTo", moveTo);
    f.Optional("digit", digit);
    f.Optional("precision", precision);
    f.Optional("scaleTime", scaleTime);
    f.Optional("moveTime", moveTime);
    f.Optional("scaleEase", scaleEase);
    f.Optional("moveEase", moveEase);
}

std::string CollectCashInTube::ValueText(int64_t value, int digit, int precision) {
    // The value is multiplied out before shortening: 2 is formatted as 2000, with the plus sign in
    // front.
    return "+" + NumberExt::ToShortString(value * 1000, digit, precision);
}

Ref<CanvasGroup> CollectCashInTube::EnsureCanvasGroup() {
    if (!canvasGroup && target) canvasGroup = target->GetOrAdd<CanvasGroup>();
    return canvasGroup;
}

void CollectCashInTube::Init() {
    if (!target) return;
    // Taken once, before the scale is set to 0 below; a second Init would otherwise remember 0 and
    // the pop-up would never grow.
    if (!hasFullScale) {
        fullScale = target->LocalScale();
        hasFullScale = true;
    }
    EnsureCanvasGroup();
    seq.Kill();
    target->SetLocalScale(0);
    canvasGroup->SetColor(Color::White().WithAlpha(0));
    target->SetActive(false);
}

void CollectCashInTube::Setup(int64_t value, const Sprite* icon) {
    if (icon && image) image->SetSprite(*icon);
    if (txtValue) txtValue->SetText(ValueText(value, digit, precision));
}

void CollectCashInTube::Play() {
    if (!target || !moveFrom || !moveTo) {
        GameLog::Error("CollectCashInTube: Missing reference");
        return;
    }
    // Covers a Play without an earlier Init.
    if (!hasFullScale) {
        fullScale = target->LocalScale();
        hasFullScale = true;
    }
    target->SetActive(true);
    EnsureCanvasGroup();
    target->SetPosition(moveFrom->Position());
    target->SetLocalScale(0);
    // Hide and the fade leave the alpha at 0, so it has to be made opaque again.
    canvasGroup->SetColor(Color::White());
    seq.Kill();
    seq = Tween::Sequence(this)
              .Insert(0, Tween::Move(target, moveTo->Position(), moveTime).Ease(moveEase))
              .Insert(0, Tween::Scale(target, fullScale, scaleTime).Ease(scaleEase))
              .Insert(0.7f * moveTime, Tween::Fade(canvasGroup, 0, 0.3f * moveTime))
              .OnComplete(this, [this] { Hide(); });
}

void CollectCashInTube::Hide() {
    seq.Kill();
    if (!target) return;
    target->SetLocalScale(0);
    // Hide may run before any canvas group was fetched.
    if (canvasGroup) canvasGroup->SetColor(Color::White().WithAlpha(0));
    target->SetActive(false);
}

void CollectCashInTube::OnDisable() {
    seq.Kill();
}

void CollectCashInTube::OnDestroy() {
    seq.Kill();
}

} // namespace CoreKavo
