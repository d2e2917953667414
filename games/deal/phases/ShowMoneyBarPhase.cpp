/*
 * Plays one table's money board. ShowWithParams starts Strike, which pops the bars in, strikes the
 * one whose node name is the opened value and calls GoOn to pick the next phase. The bars' active
 * flags are the record of what has been struck: Strike skips inactive bars and GoOn counts them.
 * InitMoneyBars has to name the bars before the first strike, or no bar will match.
 */
#include "games/deal/phases/ShowMoneyBarPhase.h"

#include "app/shell/ads/AdsManager.h"
#include "app/shell/common/MoneyText.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/deal/GameManager.h"
#include "games/deal/sound/SoundPlayerManager.h"

REGISTER_CLASS(ShowMoneyBarPhase);

void ShowMoneyBarPhase::ShowWithParams(const PhaseParams& params) {
    // Stops the deactivation that a recent Hide may still have pending.
    deactivateTween.Kill();
    GamePhase::Show();
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::ShowMoneyBar);
    glimmerSprite->SetActive(false);
    // The bars start opaque but at scale 0, and Strike pops them in one after another.
    SetBars(1, Vec3(0));
    StartRoutine(this, Strike(std::get<int>(params)));
}

void ShowMoneyBarPhase::Hide() {
    for (const Ref<CanvasGroup>& bar : moneyBar) Tween::Fade(bar, 0, 0.2f);
    // Waits as long as the fades take, so the board does not vanish before they end.
    deactivateTween = Tween::Delay(this, 0.2f, [this] { GamePhase::Hide(); });
}

void ShowMoneyBarPhase::ResetPhase() {
    for (const Ref<CanvasGroup>& bar : moneyBar) Restore(bar->GetNode());
    glimmerSprite->SetActive(false);
}

void ShowMoneyBarPhase::InitMoneyBars() {
    const std::vector<int> values = Game().GetCurrentModeMoney();
    // Bars and values pair up by index, and a surplus on either side is left alone. The name is
    // the plain number because Strike compares it with std::to_string of the value; only the label
    // gets the formatted text.
    for (size_t i = 0; i < std::min(moneyBar.size(), values.size()); ++i) {
        Node& bar = moneyBar[i]->GetNode();
        bar.SetName(std::to_string(values[i]));
        bar.GetInChildren<Label>(Search::IncludeInactive)->SetText(MoneyText(values[i]));
    }
}

// Takes effect at once, without tweens. Bars already struck stay hidden, since SetBars changes
// alpha and scale but not the active flag.
void ShowMoneyBarPhase::SetInstantVisible(bool show) {
    deactivateTween.Kill();
    SetActive(show);
    SetBars(show ? 1 : 0, show ? normalScale : Vec3(0));
}

void ShowMoneyBarPhase::Restore(Node& bar) const {
    bar.SetLocalScale(normalScale);
    bar.SetActive(true);
}

void ShowMoneyBarPhase::Describe(Fields& f) {
    GamePhase::Describe(f);
    f.Required("moneyBar", moneyBar);
    f.Required("glimmerSprite", glimmerSprite);
    f.Optional("normalScale", normalScale);
}

Routine ShowMoneyBarPhase::Strike(int selectedMoney) {
    co_await EndOfFrame();
    Ref<Node> struck;
    for (const Ref<CanvasGroup>& bar : moneyBar) {
        Node& node = bar->GetNode();
        if (!node.IsActiveSelf()) continue;
        if (node.Name() == std::to_string(selectedMoney)) {
            struck = &node;
            // Keeps the struck bar together with its board, which is what a later call to Restore
            // needs.
            Game().lastOpen = {Game().currentSelectCase, selectedMoney, struck, this};
        }
        Tween::Scale(bar, 1.2f, 0.1f).Ease(Ease::OutBack).Then(Tween::Scale(bar, normalScale, 0.1f));
        co_await Seconds(0.1f);
    }

    // A value with no bar strikes nothing, and the game goes on.
    if (struck) {
        glimmerSprite->SetActive(true);
        glimmerSprite->SetPosition(struck->Position());
    }
    co_await Seconds(1);
    glimmerSprite->SetActive(false);

    const std::vector<int> values = Game().GetCurrentModeMoney();
    // The middle value already counts as a bad one to lose. With the 16 values of p500 and a
    // multiplier of 1 the middle is index 8, which is 1000: opening 500 plays the good sound,
    // opening 1000 the bad one.
    Sounds().StopAndPlaySfx(selectedMoney < values[values.size() / 2] ? "SelectGoodCase" : "SelectBadCase");
    if (struck) Tween::Scale(struck, 1.2f, 0.2f).Ease(Ease::OutBack).Then(Tween::Scale(struck, 0.0f, 0.2f));
    co_await Seconds(1);
    // Has to come before GoOn, which counts this bar as struck only when it is inactive.
    if (struck) struck->SetActive(false);
    GoOn();
}

void ShowMoneyBarPhase::GoOn() const {
    const auto isStruck = [](const Ref<CanvasGroup>& bar) { return !bar->GetNode().IsActiveSelf(); };
    // On the 16-case board the fifth struck bar is a break point, so the banker calls; after the
    // fourth, selection simply continues. If an undo is still possible at a break, the selection
    // opens with the undo window first and the call has to wait.
    const bool bankerCalls = Game().Board().IsBreakPoint(static_cast<int>(std::ranges::count_if(moneyBar, isStruck)));
    if (bankerCalls && Game().CanUndo()) {
        return Game().ChangePhase(Phase::CaseSelectionPhase, Leaving::Hides, EnterMode::UndoWindow);
    }
    Game().ChangePhase(bankerCalls ? Phase::PhoneCallPhase : Phase::CaseSelectionPhase, Leaving::Hides);
}

void ShowMoneyBarPhase::SetBars(float alpha, Vec3 scale) const {
    for (const Ref<CanvasGroup>& bar : moneyBar) {
        // A fade or pop still running would overwrite the alpha and scale set below.
        Tween::Kill(bar);
        bar->SetAlpha(alpha);
        bar->GetNode().SetLocalScale(scale);
    }
}
