/*
 * Crossfades the looks of one ladder row, pulses it, and can lend it to another canvas for a
 * climb. The setters for the looks end in TransitionTo, which stops the pulse, restores the scale
 * and fades the image in visibleImage out against the new one. OnCreate has to run before them,
 * because it records the baseScale that pulses and resets start from. A climb is kept in two
 * members, `home` for where the row came from and `climb` for the running tween, and EndClimb
 * clears both.
 */
#include "app/features/streak/StreakMoneyTierView.h"

#include "app/features/streak/StreakGameSession.h"
#include "app/shell/common/MoneyText.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace Feature::Streak {

namespace {

constexpr int RaisedOrder = 100;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 0.8f;
constexpr float ClimbSeconds = 1;

} // namespace

REGISTER_CLASS(StreakMoneyTierView);

// The scene key idleImage fills `active`. `container` is used without a null test, so the scene
// must supply it; the optional images, labels, canvases and effect are tested where they are used.
void StreakMoneyTierView::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("money", money);
    f.Optional("isSpecialTier", isSpecialTier);
    f.Optional("tierCanvasGroup", tierCanvasGroup);
    f.Optional("canvas", canvas);
    f.Required("container", container);
    f.Required("idleImage", active);
    f.Optional("currentImage", current);
    f.Optional("highlightImage", highlight);
    f.Optional("claimedImage", claimed);
    f.Optional("failImage", fail);
    f.Optional("checkIcon", checkIcon);
    f.Optional("moneyText", moneyText);
    f.Optional("specialMoneyText", specialMoneyText);
    f.Optional("normalClaimedSprite", normalClaimedSprite);
    f.Optional("normalCurrentSprite", normalCurrentSprite);
    f.Optional("highlightClaimedSprite", highlightClaimedSprite);
    f.Optional("highlightCurrentSprite", highlightCurrentSprite);
    f.Optional("fadeDuration", fadeDuration);
    f.Optional("uiShowEffect", uiShowEffect);
}

void StreakMoneyTierView::OnCreate() {
    // Read before a pulse can touch the container, or a swollen size would become the resting one.
    baseScale = container->LocalScale();
    SetAlpha(1);
    SetRaised(false);
    for (const Ref<Image>& image : GetAllImages()) {
        // The images all stay active and differ by alpha alone, so a look can fade in without
        // being switched on first.
        image->SetAlpha(image == active ? 1 : 0);
        image->SetActive(true);
    }
    visibleImage = active;
    ResetLabels();
}

// The sprites don't follow by themselves: when `special` changes, UpdateCustomSprites has to be
// called afterwards.
void StreakMoneyTierView::SetMoney(int amount, bool special) {
    money = amount;
    isSpecialTier = special;
    if (moneyText) moneyText->SetText(MoneyText(money));
    if (specialMoneyText) specialMoneyText->SetText(MoneyText(money));
    ResetLabels();
}

bool StreakMoneyTierView::SetMoneyToThreshold() {
    const StreakPrizeData* threshold = StreakGameSession::GetCurrentThreshold();
    // With no threshold reached the row reads as an ordinary one worth 0, and the caller gets
    // false.
    SetMoney(threshold ? threshold->money : 0, threshold && threshold->isHighlighted);
    return threshold != nullptr;
}

void StreakMoneyTierView::UpdateCustomSprites() {
    if (current) current->SetSprite(isSpecialTier ? highlightCurrentSprite : normalCurrentSprite);
    if (claimed) claimed->SetSprite(isSpecialTier ? highlightClaimedSprite : normalClaimedSprite);
}

void StreakMoneyTierView::SetIdle(bool instant) {
    SetLook(active, instant);
}

void StreakMoneyTierView::SetHighlight(bool instant) {
    SetLook(highlight, instant);
}

void StreakMoneyTierView::SetFail(bool instant) {
    SetLook(fail, instant);
}

void StreakMoneyTierView::SetClaimed(bool instant) {
    SetLook(claimed, instant);
    // TransitionTo leaves the check mark alone for this look and fades it out for the others, so
    // it is brought in here.
    FadeImage(checkIcon, 1, instant);
}

void StreakMoneyTierView::SetCurrent(bool doAnim, bool instant) {
    SetRaised(doAnim);
    ResetLabels();
    // The pulse is handed over as the completion, so it starts once the look has faded in, or
    // within this call when `instant` is set.
    TransitionTo(current, instant, doAnim ? Callback<>(this, &StreakMoneyTierView::StartPulse) : nullptr);
}

void StreakMoneyTierView::SetLook(const Ref<Image>& look, bool instant) {
    SetRaised(false);
    ResetLabels();
    TransitionTo(look, instant, nullptr);
}

void StreakMoneyTierView::TransitionTo(const Ref<Image>& next, bool instant, const Callback<>& onComplete) {
    StopScale();
    Tween::Kill(container);
    // A pulse stopped midway can leave the container at any size up to 1.1 times its own, so the
    // scale is put back by hand.
    container->SetLocalScale(baseScale);
    if (next != claimed) FadeImage(checkIcon, 0, instant);

    // Stored before the fades start, because `finish` compares against visibleImage and an instant
    // fade calls it before this method returns.
    const Ref<Image> previous = std::exchange(visibleImage, next);
    // The look is already the chosen one, so no new fade starts and the callback runs at once:
    // SetCurrent with `doAnim` on a row that is already current goes straight to its pulse.
    if (previous == next) {
        onComplete();
        return;
    }

    // The new image takes pointer hits from the start, while the old one keeps its own until
    // `finish` leaves them to the visible image alone.
    if (next) next->raycastTarget = true;
    const auto finish = [this, onComplete] {
        for (const Ref<Image>& image : GetAllImages()) image->raycastTarget = image == visibleImage;
        onComplete();
    };
    FadeImage(previous, 0, instant);
    FadeImage(next, 1, instant, {this, finish});
}

// It takes over from a fade under way, so a look that was cut short neither comes back nor starts its pulse.
void StreakMoneyTierView::FadeImage(const Ref<Image>& image, float alpha, bool instant,
                                    const Callback<>& onComplete) const {
    if (!image) return;
    Tween::Kill(image);
    if (instant) {
        image->SetAlpha(alpha);
        onComplete();
    } else {
        Tween::Fade(image, alpha, fadeDuration).Ease(Ease::OutCubic).OnComplete(onComplete);
    }
}

void StreakMoneyTierView::SetRaised(bool raised) {
    if (!canvas) return;
    canvas->overrideSorting = raised;
    // The order is written only when raising; with overrideSorting off, the old value left behind
    // has no effect.
    if (raised) canvas->sorting.order = RaisedOrder;
}

void StreakMoneyTierView::StartPulse() {
    StopScale();
    container->SetLocalScale(baseScale);
    // Relative to the recorded size: a container resting at 0.5 swings between 0.5 and 0.55.
    scaleTween = Tween::Scale(container, baseScale * PulseScale, PulseSeconds).Ease(Ease::InOutSine).Yoyo();
}

void StreakMoneyTierView::StopScale() {
    std::exchange(scaleTween, {}).Kill();
}

void StreakMoneyTierView::SetAlpha(float alpha) {
    if (tierCanvasGroup) tierCanvasGroup->SetAlpha(alpha);
}

void StreakMoneyTierView::DOFade(float endValue, float duration) {
    if (!tierCanvasGroup) return;
    // Two fades on one group would both write its alpha, so the newer one replaces the older.
    Tween::Kill(tierCanvasGroup);
    Tween::Fade(tierCanvasGroup, endValue, duration).Ease(Ease::OutCubic).Unscaled();
}

void StreakMoneyTierView::PlayEffect() {
    if (uiShowEffect) uiShowEffect->Play();
}

void StreakMoneyTierView::StopEffect() {
    if (uiShowEffect) uiShowEffect->Stop();
}

Tween StreakMoneyTierView::ClimbInto(const Node& row, Ease move) {
    // A climb still under way is undone first, or `home` would record the borrowed canvas as the
    // row's parent.
    EndClimb();
    Node& node = GetNode();
    // This local hides the member `canvas`, which is the row's own and serves SetRaised.
    const Ref<Canvas> canvas = Canvas::RootOf(row);
    if (!canvas || !node.Parent()) {
        climb =
            Tween::Sequence(this).Then(Tween::Move(node, Canvas::MatchPosition(row, node), ClimbSeconds).Ease(move));
        return climb;
    }
    // Has to be saved before HandTo, which changes the parent.
    home = Home{Ref<Node>(node.Parent()), node.SiblingIndex(), node.GetPlacement()};
    Canvas::HandTo(node, canvas->GetNode());
    // Both on the one canvas now: the row's own place, scale and size are the tier's to take.
    const Node* parent = node.Parent();
    // Turns the target's world scale into a local one: a row at world scale 0.5 under a parent at
    // 0.25 gives 2.
    const Vec3 scale = parent ? row.WorldScale() / parent->WorldScale() : row.WorldScale();
    climb = Tween::Sequence(this)
                .Then(Tween::Move(node, row.Position(), ClimbSeconds).Ease(move))
                .With(Tween::Scale(node, scale, ClimbSeconds).Ease(Ease::OutQuad))
                .With(Tween::SizeDelta(node, row.Size(), ClimbSeconds).Ease(Ease::OutQuad))
                .OnKill(this, [this] { EndClimb(); });
    return climb;
}

void StreakMoneyTierView::EndClimb() {
    if (!home) {
        std::exchange(climb, {}).Kill();
        return;
    }
    // `home` is emptied before the kill, because the tween's OnKill calls EndClimb again; that
    // inner call then finds neither a home nor a tween and does nothing more.
    const Home from = *std::exchange(home, std::nullopt);
    std::exchange(climb, {}).Kill();
    Node& node = GetNode();
    if (!from.parent) {
        node.Destroy();
        return;
    }
    Canvas::HandTo(node, *from.parent);
    node.SetSiblingIndex(from.index);
    // Back at its own size, not the row's, at the height that it shows.
    const float height = node.Size().y;
    node.SetSizeDelta(from.placement.sizeDelta);
    // One factor for both axes: a row that shows 120 high and is 80 high at its own size is scaled
    // by 1.5. A zero height on either side would collapse the row or divide by zero, so the scale
    // is then left as it is.
    if (height > 0 && node.Size().y > 0) node.SetLocalScale(node.LocalScale() * (height / node.Size().y));
}

void StreakMoneyTierView::ResetLabels() {
    if (moneyText) moneyText->SetActive(!isSpecialTier);
    if (specialMoneyText) specialMoneyText->SetActive(isSpecialTier);
}

std::vector<Ref<Image>> StreakMoneyTierView::GetAllImages() const {
    std::vector images{active, current, highlight, claimed, fail, checkIcon};
    // Nulls are dropped here, so callers can use each entry without a test.
    std::erase_if(images, [](const Ref<Image>& image) { return !image; });
    return images;
}

} // namespace Feature::Streak
