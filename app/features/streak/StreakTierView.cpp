/*
 * Builds the tween sequences that move, scale, pulse and fade one ladder row around a level. The
 * free functions are the steps: ThenPulse adds the effect and pulse, PresentTier puts a move
 * before them, and PresentLoss adds the overlay and the flight to the end place. The DoXxx methods
 * first check that the session's streak names a prize, then ready the row and build on these
 * steps. The rung is read from StreakGameSession as a presentation is built, so the session must
 * still hold it at the call.
 */
#include "app/features/streak/StreakTierView.h"

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "app/features/streak/StreakThreshold.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"

namespace Feature::Streak {

namespace {
// What a presented rung pulses by before a level, and after a win or a loss.
constexpr TierPulse kShowPulse{1.4f, 1.6f};
constexpr TierPulse kResultPulse{1.5f, 1.7f};
constexpr float kOverlayDim = 0.7f;

// Along with what it joins: an overlay fade, or nothing without an overlay.
Tween FadeOverlayOf(Owner owner, const Ref<CanvasGroup>& overlay, float alpha, float seconds) {
    if (!overlay) return Tween::Sequence(owner);
    return Tween::Fade(overlay, alpha, seconds);
}
} // namespace

Vec3 RowPlace(const StreakMoneyTierView& tier, const Node& point) {
    const Node* parent = tier.GetNode().Parent();
    // Without a parent the row's local place is its place in the world, so the point's position
    // serves unchanged.
    return parent ? parent->WorldToLocal(point.Position()) : point.Position();
}

Tween ThenPulse(const Tween& sequence, Owner owner, StreakMoneyTierView& tier, TierPulse pulse,
                std::function<void()> onTurn) {
    Node& row = tier.GetNode();
    // The call holds the tier by reference, so the tier must live until the sequence has run.
    Tween pulsed = sequence.ThenCall(owner, [&tier] { tier.PlayEffect(); })
                       .Then(Tween::Scale(row, pulse.peak, 0.15f).Ease(Ease::OutQuad));
    // Added only when there is something to call, as calling an empty std::function throws. It
    // runs at the peak, 0.15 s after the effect.
    if (onTurn) pulsed = pulsed.ThenCall(owner, std::move(onTurn));
    return pulsed.Then(Tween::Scale(row, pulse.held, 0.15f).Ease(Ease::OutQuad));
}

Tween PresentTier(Owner owner, StreakMoneyTierView& tier, Vec3 place, TierPulse pulse, std::function<void()> onTurn) {
    Node& row = tier.GetNode();
    const Tween presented = Tween::Sequence(owner)
                                .Then(Tween::LocalMove(row, place, 1).Ease(Ease::InOutQuint))
                                .With(Tween::Scale(row, pulse.held, 1).Ease(Ease::OutQuad))
                                .ThenWait(0.2f);
    return ThenPulse(presented, owner, tier, pulse, std::move(onTurn));
}

Tween PresentLoss(Owner owner, StreakMoneyTierView& tier, const Ref<CanvasGroup>& overlay, Vec3 failPlace,
                  Vec3 position, std::optional<PaidRung> paid) {
    Node& row = tier.GetNode();
    // `paid` is copied because the parameter is gone when the pulse turns. The effect plays here a
    // second time; ThenPulse has already played it as the pulse began.
    const auto turn = [&tier, paid] {
        tier.SetClaimed(false);
        if (paid) tier.SetMoney(paid->money, paid->safe);
        tier.PlayEffect();
    };
    const Tween dimmed = Tween::Sequence(owner).Then(FadeOverlayOf(owner, overlay, kOverlayDim, 1));
    // The steps add up to 1 s of dimming, 1.5 s of presenting (1 + 0.2 + 0.15 + 0.15) and 1 s of
    // flight. Without an overlay the dimming step is empty.
    return dimmed.Then(PresentTier(owner, tier, failPlace, kResultPulse, turn))
        .Then(Tween::Move(row, position, 1).Ease(Ease::InOutQuint))
        .With(Tween::Scale(row, 1, 1).Ease(Ease::OutQuad))
        .With(FadeOverlayOf(owner, overlay, 0, 1));
}

void StreakTierView::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("overlayCanvasGroup", overlayCanvasGroup);
    // The only required part, since it is used without a check; a missing overlay or point has a
    // fallback.
    f.Required("moneyTier", moneyTier);
    f.Optional("centerPoint", centerPoint);
    f.Optional("inGamePoint", inGamePoint);
    f.Optional("completePoint", completePoint);
    f.Optional("failPoint", failPoint);
}

void StreakTierView::OnStart() {
    HideMoneyTier();
}

std::span<const StreakPrizeData> StreakTierView::Prizes() const {
    // The game mode is the view's own, fixed by its rules, while the tier comes from the session.
    return StreakConfig::Ins()->GetPrizes(rules.gameMode, StreakGameSession::selectedMode);
}

Tween StreakTierView::Nothing(const Callback<>& onComplete) {
    // Calls back before the tween is returned, so a caller can't count on holding the tween by
    // then.
    onComplete();
    return Tween::Sequence(this);
}

void StreakTierView::ClearOverlay() {
    if (overlayCanvasGroup) overlayCanvasGroup->SetColor(Color::White().WithAlpha(0));
}

Tween StreakTierView::FadeOverlay(float alpha, float seconds) {
    return FadeOverlayOf(this, overlayCanvasGroup, alpha, seconds);
}

Vec3 StreakTierView::PlaceOf(const Ref<Node>& point) const {
    return point ? RowPlace(*moneyTier, *point) : moneyTier->GetNode().LocalPosition();
}

Node& StreakTierView::ShowTier() {
    moneyTier->EndClimb();
    Node& row = moneyTier->GetNode();
    // Cleared at once, not faded, so that a presentation starts from a clear overlay even if an
    // earlier one left it dimmed.
    ClearOverlay();
    moneyTier->SetAlpha(1);
    row.SetActive(true);
    return row;
}

void StreakTierView::HideMoneyTier() {
    moneyTier->DOFade(0, 1);
}

void StreakTierView::ShowMoneyTier() {
    moneyTier->DOFade(1, 1);
}

void StreakTierView::SetMoneyTierPosition(Vec3 position) {
    moneyTier->GetNode().SetPosition(position);
}

Vec3 StreakTierView::PlaceOver(const Node& point) const {
    return Canvas::MatchPosition(point, moneyTier->GetNode());
}

bool StreakTierView::HasRungAtStake() const {
    const int rung = StreakGameSession::currentStreak;
    // With 10 prizes the streaks 0 to 9 pass, while -1 and 10 do not. The callers index the prizes
    // on the strength of this check.
    return rung >= 0 && rung < static_cast<int>(Prizes().size());
}

Node& StreakTierView::ShowRungAtStake(bool autoChangeColor) {
    // A row takes its idle look as it first wakes: it wakes before the rung's look goes on it.
    Node& row = ShowTier();
    UpdateCurrentTierUI(autoChangeColor);
    return row;
}

bool StreakTierView::UpdateCurrentTierUI(bool autoChangeColor) {
    if (!HasRungAtStake()) return false;
    const std::span prizes = Prizes();
    const int rung = StreakGameSession::currentStreak;
    moneyTier->SetMoney(prizes[rung].money, prizes[rung].isHighlighted);
    moneyTier->UpdateCustomSprites();
    if (autoChangeColor) moneyTier->SetCurrent(false, true);
    return true;
}

Tween StreakTierView::DoShowStreakTierAnimation(Callback<> onComplete) {
    if (!HasRungAtStake()) return Nothing(onComplete);
    Node& row = ShowRungAtStake(true);
    moneyTier->SetAlpha(0.8f);
    row.SetLocalScale(Vec3(1));
    // Read now and captured, so a later change of the row's look can't alter whether the line is
    // played.
    const bool checkpoint = moneyTier->IsSpecialTier();
    const Tween arrived = Tween::Sequence(this)
                              .Then(Tween::LocalMove(row, PlaceOf(centerPoint), 0.1f))
                              .With(FadeOverlay(kOverlayDim, 0.2f))
                              .With(Tween::Scale(row, kShowPulse.held, 0.2f).Ease(Ease::OutQuad))
                              .InsertCall(0.05f, this, [this] { moneyTier->DOFade(1, 0.2f); });
    // The host names a safe rung once the tier has pulsed, before it settles.
    return ThenPulse(arrived, this, *moneyTier, kShowPulse)
        .ThenCall(this,
                  [this, checkpoint] {
                      if (checkpoint) PlayCheckpointLine();
                  })
        .ThenWait(1)
        .Then(Tween::LocalMove(row, PlaceOf(inGamePoint), 1))
        .With(Tween::Scale(row, 1, 1).Ease(Ease::OutQuad))
        .ThenWait(0.2f)
        .ThenCall(this,
                  [this, onComplete] {
                      // This fade runs apart from the sequence, so the caller is told while the
                      // overlay still has its second of clearing ahead.
                      FadeOverlay(0, 1);
                      onComplete();
                  })
        .Ease(Ease::InQuad);
}

Tween StreakTierView::DoCompleteStreakTierAnimation(Callback<> onComplete) {
    if (!HasRungAtStake()) return Nothing(onComplete);
    Node& row = ShowRungAtStake(true);
    row.SetLocalPosition(PlaceOf(inGamePoint));
    // Must follow ShowRungAtStake(true), which has just called SetCurrent(false, true); this call
    // replaces that look.
    moneyTier->SetCurrent(false, false);
    // Calls back after 2.5 s: 1.5 s of presenting and 1 s of rest.
    return PresentTier(this, *moneyTier, PlaceOf(completePoint), kResultPulse).ThenWait(1).ThenCall(this, [onComplete] {
        onComplete();
    });
}

Tween StreakTierView::DoCompleteStreakTierAnimation(const Node& row, Callback<> onComplete) {
    if (!HasRungAtStake()) return Nothing(onComplete);
    ShowRungAtStake(false);
    moneyTier->SetCurrent(false, true);
    return moneyTier->ClimbInto(row).With(FadeOverlay(0, 0.15f)).ThenWait(0.2f).ThenCall(this, [this, onComplete] {
        // Hidden before the call back: onComplete may start a presentation that shows the row
        // again, and hiding it afterwards would undo that.
        moneyTier->SetAlpha(0);
        moneyTier->GetNode().SetActive(false);
        onComplete();
    });
}

Tween StreakTierView::DoFailStreakTierAnimation(Callback<> onComplete) {
    if (!HasRungAtStake()) return Nothing(onComplete);
    Node& row = ShowRungAtStake(true);
    if (failPoint) row.SetLocalPosition(PlaceOf(failPoint));
    // Unlike the overload with a position, this one moves nothing: the sequence holds only the
    // call back.
    return Tween::Sequence(this).ThenCall(this, [onComplete] { onComplete(); });
}

Tween StreakTierView::DoFailStreakTierAnimation(Vec3 failPosition, Callback<> onComplete) {
    if (!HasRungAtStake()) return Nothing(onComplete);
    const std::span prizes = Prizes();
    // The streak is the rung at stake and so also the number of rungs won. With a streak of 4 and
    // rungs 1 and 5 highlighted, the search starts at rung 3 and goes down to 1.
    const int paid = ThresholdRung(StreakGameSession::currentStreak, prizes.size(),
                                   [&](size_t i) { return prizes[i].isHighlighted; });
    // Leaves before ShowRungAtStake, so the row is untouched. A streak of 0 gives -1 and comes
    // here when the rule is set.
    if (paid < 0 && rules.failSkipsWithoutThreshold) return Nothing(onComplete);
    std::optional<PaidRung> paidRung;
    // `safe` can be false: the lowest rung is paid after one win even when it is not highlighted.
    if (paid >= 0) paidRung = PaidRung{prizes[paid].money, prizes[paid].isHighlighted};
    Node& row = ShowRungAtStake(true);
    row.SetLocalScale(Vec3(1));
    return PresentLoss(this, *moneyTier, overlayCanvasGroup, PlaceOf(failPoint), failPosition, paidRung)
        .ThenCall(this, [this, onComplete] {
            moneyTier->GetNode().SetActive(false);
            onComplete();
        });
}

} // namespace Feature::Streak
