#include "games/watersort/streak/StreakViewController.h"

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "games/watersort/sound/StreakAudioController.h"

namespace CoreKavo {

REGISTER_CLASS(StreakViewController);

using Feature::Streak::StreakGameSession;

void StreakViewController::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("moneyTier", moneyTier);
    f.Optional("overlayCanvasGroup", overlayCanvasGroup);
    f.Required("centerPoint", centerPoint);
    f.Required("inGamePoint", inGamePoint);
    f.Required("completePoint", completePoint);
    f.Optional("failPoint", failPoint);
}

void StreakViewController::OnCreate() {
    if (instance && instance.Get() != this) instance->GetNode().Destroy();
    instance = this;
}

void StreakViewController::OnStart() {
    HideMoneyTier();
}

void StreakViewController::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void StreakViewController::HideMoneyTier() {
    moneyTier->DOFade(0, 1);
}

void StreakViewController::ShowMoneyTier() {
    moneyTier->DOFade(1, 1);
}

void StreakViewController::SetMoneyTierPosition(Vec3 position) {
    moneyTier->GetNode().SetPosition(position);
}

bool StreakViewController::UpdateCurrentTierUI(bool autoChangeColor) {
    const auto prizes =
        Feature::Streak::StreakConfig::Ins()->GetPrizes(GameModeEnum::WaterSort, StreakGameSession::selectedMode);
    const int rung = StreakGameSession::currentStreak;
    if (rung < 0 || rung >= static_cast<int>(prizes.size())) return false;
    moneyTier->SetMoney(prizes[rung].money, prizes[rung].isHighlighted);
    moneyTier->UpdateCustomSprites();
    if (autoChangeColor) moneyTier->SetCurrent(false, true);
    return true;
}

Tween StreakViewController::Empty(Callback<> onComplete) {
    onComplete();
    return Tween::Sequence(this);
}

Vec3 StreakViewController::RowPlace(const Node& point) const {
    const Node* parent = moneyTier->GetNode().Parent();
    return parent ? parent->WorldToLocal(point.Position()) : point.Position();
}

Tween StreakViewController::DoShowStreakTierAnimation(Callback<> onComplete) {
    if (!UpdateCurrentTierUI(true)) return Empty(std::move(onComplete));
    Node& row = moneyTier->GetNode();
    if (overlayCanvasGroup) overlayCanvasGroup->SetColor(Color::White().WithAlpha(0));
    moneyTier->SetAlpha(0.8f);
    row.SetActive(true);
    row.SetLocalScale(1);
    Tween sequence = Tween::Sequence(this)
                         .Then(Tween::LocalMove(row, RowPlace(*centerPoint), 0.1f))
                         .With(Tween::Scale(row, 1.4f, 0.2f).Ease(Ease::OutQuad))
                         .InsertCall(0.05f, this, [this] { moneyTier->DOFade(1, 0.2f); });
    if (overlayCanvasGroup) sequence = sequence.With(Tween::Fade(overlayCanvasGroup, 0.7f, 0.2f));
    const bool special = moneyTier->IsSpecialTier();
    sequence = sequence
                   .ThenCall(this,
                             [this, special] {
                                 moneyTier->PlayEffect();
                                 if (special) StreakAudioController::PlayLevelCheckpoint();
                             })
                   .Then(Tween::Scale(row, 1.6f, 0.15f).Ease(Ease::OutQuad))
                   .Then(Tween::Scale(row, 1.4f, 0.15f).Ease(Ease::OutQuad))
                   .ThenWait(1)
                   .Then(Tween::LocalMove(row, RowPlace(*inGamePoint), 1))
                   .With(Tween::Scale(row, 1, 1).Ease(Ease::OutQuad))
                   .ThenWait(0.2f)
                   .ThenCall(this,
                             [this, onComplete] {
                                 if (overlayCanvasGroup) Tween::Fade(overlayCanvasGroup, 0, 1);
                                 onComplete();
                             })
                   .Ease(Ease::InQuad);
    return sequence;
}

Tween StreakViewController::DoCompleteStreakTierAnimation(Callback<> onComplete) {
    if (!UpdateCurrentTierUI(true)) return Empty(std::move(onComplete));
    Node& row = moneyTier->GetNode();
    if (overlayCanvasGroup) overlayCanvasGroup->SetColor(Color::White().WithAlpha(0));
    moneyTier->SetAlpha(1);
    row.SetActive(true);
    row.SetLocalPosition(RowPlace(*inGamePoint));
    moneyTier->SetCurrent(false, false);
    return Tween::Sequence(this)
        .Then(Tween::LocalMove(row, RowPlace(*completePoint), 1).Ease(Ease::InOutQuint))
        .With(Tween::Scale(row, 1.5f, 1).Ease(Ease::OutQuad))
        .ThenWait(0.2f)
        .ThenCall(this, [this] { moneyTier->PlayEffect(); })
        .Then(Tween::Scale(row, 1.7f, 0.15f).Ease(Ease::OutQuad))
        .Then(Tween::Scale(row, 1.5f, 0.15f).Ease(Ease::OutQuad))
        .ThenWait(1)
        .ThenCall(this, [onComplete] { onComplete(); });
}

Tween StreakViewController::DoCompleteStreakTierAnimation(Vec3 position, Callback<> onComplete) {
    if (!UpdateCurrentTierUI(false)) return Empty(std::move(onComplete));
    Node& row = moneyTier->GetNode();
    if (overlayCanvasGroup) overlayCanvasGroup->SetColor(Color::White().WithAlpha(0));
    row.SetActive(true);
    moneyTier->SetAlpha(1);
    moneyTier->SetCurrent(false, true);
    return Tween::Sequence(this)
        .Then(Tween::Move(row, position, 1).Ease(Ease::InOutQuint))
        .With(Tween::Scale(row, 1, 1))
        .ThenWait(0.2f)
        .ThenCall(this, [this, onComplete] {
            moneyTier->SetAlpha(0);
            moneyTier->GetNode().SetActive(false);
            onComplete();
        });
}

Tween StreakViewController::DoFailStreakTierAnimation(Callback<> onComplete) {
    if (!UpdateCurrentTierUI(true)) return Empty(std::move(onComplete));
    Node& row = moneyTier->GetNode();
    if (overlayCanvasGroup) overlayCanvasGroup->SetColor(Color::White().WithAlpha(0));
    moneyTier->SetAlpha(1);
    row.SetActive(true);
    if (failPoint) row.SetLocalPosition(RowPlace(*failPoint));
    return Tween::Sequence(this).ThenCall(this, [onComplete] { onComplete(); });
}

Tween StreakViewController::DoFailStreakTierAnimation(Vec3 position, Callback<> onComplete) {
    if (!UpdateCurrentTierUI(true)) return Empty(std::move(onComplete));
    Node& row = moneyTier->GetNode();
    if (overlayCanvasGroup) overlayCanvasGroup->SetColor(Color::White().WithAlpha(0));
    row.SetActive(true);
    moneyTier->SetAlpha(1);
    row.SetLocalScale(1);
    const Feature::Streak::StreakPrizeData* threshold = StreakGameSession::GetCurrentThreshold(false);
    const int safeMoney = threshold ? threshold->money : 0;
    const bool safeSpecial = threshold && threshold->isHighlighted;
    const Vec3 fail = failPoint ? RowPlace(*failPoint) : row.LocalPosition();
    const bool reached = threshold != nullptr;
    Tween sequence = Tween::Sequence(this);
    if (overlayCanvasGroup) sequence = sequence.Then(Tween::Fade(overlayCanvasGroup, 0.7f, 1));
    sequence = sequence.Then(Tween::LocalMove(row, fail, 1).Ease(Ease::InOutQuint))
                   .With(Tween::Scale(row, 1.5f, 1).Ease(Ease::OutQuad))
                   .ThenWait(0.2f)
                   .ThenCall(this, [this] { moneyTier->PlayEffect(); })
                   .Then(Tween::Scale(row, 1.7f, 0.15f).Ease(Ease::OutQuad))
                   .ThenCall(this,
                             [this, reached, safeMoney, safeSpecial] {
                                 moneyTier->SetClaimed(false);
                                 // With no rung reached there is no safe money to show: the row keeps its own.
                                 if (reached) moneyTier->SetMoney(safeMoney, safeSpecial);
                                 moneyTier->PlayEffect();
                             })
                   .Then(Tween::Scale(row, 1.5f, 0.15f).Ease(Ease::OutQuad))
                   .Then(Tween::Move(row, position, 1).Ease(Ease::InOutQuint))
                   .With(Tween::Scale(row, 1, 1).Ease(Ease::OutQuad));
    if (overlayCanvasGroup) sequence = sequence.With(Tween::Fade(overlayCanvasGroup, 0, 1));
    return sequence.ThenCall(this, [this, onComplete] {
        moneyTier->GetNode().SetActive(false);
        onComplete();
    });
}

} // namespace CoreKavo
