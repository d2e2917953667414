#include "games/colourchain/streak/StreakPopup.h"

#include <algorithm>

#include "app/shell/modes/GameEvents.h"
#include "app/shell/sequences/GlimmerUI.h"
#include "engine/content/Terms.h"
#include "engine/core/async/Waits.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/GameEventBus.h"
#include "games/colourchain/boosters/BoosterConfig.h"
#include "games/colourchain/boosters/BoosterViewController.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/sound/SoundManager.h"
#include "games/colourchain/streak/StreakCompletePopup.h"
#include "games/colourchain/streak/StreakGameSession.h"
#include "games/colourchain/streak/StreakMoneyTierView.h"
#include "games/colourchain/streak/StreakPayout.h"
#include "games/colourchain/ui/IngameView.h"

namespace ZMR {

REGISTER_CLASS(StreakPopup);

void StreakPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("BG", BG);
    f.Required("tierContainer", tierContainer);
    f.Required("tierPrefab", tierPrefab);
    f.Optional("boosterViewController", boosterViewController);
    f.Required("playButton", playButton);
    f.Optional("playButtonText", playButtonText);
    f.Required("currentMoneyText", currentMoneyText);
    f.Optional("flyDuration", flyDuration);
    f.Optional("waitVoiceInitialDelay", waitVoiceInitialDelay);
    f.Optional("waitVoiceInterval", waitVoiceInterval);
    f.Optional("offsetY", offsetY);
    f.Optional("claimOpenDelay", claimOpenDelay);
    f.Optional("claimAfterStateDelay", claimAfterStateDelay);
    f.Action("OnPlayBtnClick", &StreakPopup::OnPlayBtnClick);
    f.Action("OnHomeBtnClick", &StreakPopup::OnHomeBtnClick);
}

Ref<StreakPopup> StreakPopup::Open(bool intro, bool resume, bool win, bool lose) {
    // A show while one is up reconfigures that one.
    Ref<StreakPopup> popup = instance;
    if (!popup) popup = BasePopup::Show<StreakPopup>(Name, zelto::PopupShowMethod::NO_QUEUE);
    popup->showIntroSequence = intro;
    popup->showResumeSequence = resume;
    popup->showWinSequence = win;
    popup->showLoseSequence = lose;
    if (popup.Get() == instance.Get() && popup->GetNode().IsActive() && popup->tierViews.size() > 0) {
        popup->OnShow();
        popup->OnShowDone();
    }
    return popup;
}

Ref<StreakPopup> StreakPopup::Show() {
    return Open(true, false, false, false);
}
Ref<StreakPopup> StreakPopup::ShowResume() {
    return Open(false, true, false, false);
}
Ref<StreakPopup> StreakPopup::ShowFromLose() {
    return Open(false, false, false, true);
}
Ref<StreakPopup> StreakPopup::ShowFromWin() {
    return Open(false, false, true, false);
}

void StreakPopup::OnCreate() {
    BasePopup::OnCreate();
    instance = this;
    if (playButton) playButton->SetLocalScale(0);
}

void StreakPopup::OnDestroy() {
    if (instance.Get() == this) instance = {};
}

float StreakPopup::BackgroundHeight(int mode) {
    return mode == 0 ? 900.0f : mode == 1 ? 1060.0f : 1320.0f;
}

void StreakPopup::OnShow() {
    BasePopup::OnShow();
    isStartingGame = false;
    StopRoutines(this);
    if (StreakGameSession::CurrentStreak < 1) {
        BoosterSaveData::Ins()->SetBoostersAmountPerMode(StreakGameSession::SelectedMode);
    }
    if (boosterViewController) boosterViewController->UpdateAllBoosterStates();
    SetCurrentMoneyText(ReachedMoney(showWinSequence), true);
    RefreshTiers();
    ShowPlayButton(false);
}

void StreakPopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (playButtonText) playButtonText->SetText(Terms::Get(showIntroSequence ? "TXT_ZMR_PLAY" : "TXT_ZMR_CONTINUE"));
    if (showIntroSequence) {
        StartRoutine(this, IntroFlow());
    } else if (showResumeSequence) {
        StartRoutine(this, ResumeFlow());
    } else if (showWinSequence) {
        showWinSequence = false;
        StartRoutine(this, ClaimFlow());
    } else if (showLoseSequence) {
        StartRoutine(this, LoseFlow());
    } else {
        ShowPlayButton(true);
    }
}

int StreakPopup::ReachedMoney(bool beforeWin) const {
    const auto& prizes = StreakGameSession::Prizes();
    const int index = StreakGameSession::ClaimedCount - (beforeWin ? 2 : 1);
    if (index < 0 || index >= static_cast<int>(prizes.size())) return 0;
    return prizes[static_cast<size_t>(index)].Money;
}

int StreakPopup::GetPlayableTierIndex() const {
    return std::clamp(StreakGameSession::CurrentStreak, 0, std::max(0, static_cast<int>(tierViews.size()) - 1));
}

void StreakPopup::RefreshTiers() {
    for (const Ref<StreakMoneyTierView>& row : tierViews) {
        if (row) row->GetNode().Destroy();
    }
    tierViews.clear();
    const auto& prizes = StreakGameSession::Prizes();
    const int n = static_cast<int>(prizes.size());
    const int k = std::clamp(StreakGameSession::CurrentStreak, 0, std::max(0, n - 1));
    for (int i = 0; i < n; ++i) {
        const Ref<Node> node = tierPrefab.Instantiate(tierContainer);
        node->SetName("Tier" + std::to_string(i));
        const Ref<StreakMoneyTierView> row = node->Get<StreakMoneyTierView>();
        const StreakPrizeData& prize = prizes[static_cast<size_t>(i)];
        row->SetMoney(prize.Money, prize.IsHighlighted);
        if (StreakGameSession::ClaimedCount >= n || i < k) {
            prize.IsHighlighted ? row->SetClaimedGold(true) : row->SetClaimed(true);
        } else if (i == k) {
            row->SetStateImmediate(prize.IsHighlighted ? row->GoldGroup : row->ActiveGroup);
            row->RunScaleAnim(0.8f);
        } else {
            row->SetIdle(true);
        }
        tierViews.push_back(row);
    }
    ResyncAllTierShinies();
    if (BG) {
        // Never shorter than its rows: 66 units a rung, and the title, the money reached and the margins.
        const float needed = static_cast<float>(n) * 66 + 260;
        BG->SetSize({BG->Size().x, std::max(BackgroundHeight(StreakGameSession::SelectedMode), needed)});
    }
}

void StreakPopup::ResyncAllTierShinies() {
    for (const Ref<StreakMoneyTierView>& row : tierViews) {
        if (!row) continue;
        if (const Ref<GlimmerUI> shine = row->GetNode().Get<GlimmerUI>()) shine->Restart();
    }
}

void StreakPopup::ShowPlayButton(bool show) {
    if (!playButton) return;
    playButton->SetActive(show);
    if (!show) return;
    Tween::Kill(playButton);
    playButton->SetLocalScale(0);
    Tween::Scale(playButton, 1, 0.3f).Ease(Ease::OutBack);
}

void StreakPopup::SetCurrentMoneyText(int value, bool instant) {
    if (moneyTween.IsActive()) moneyTween.Kill();
    if (instant) {
        shownMoney = static_cast<float>(value);
        currentMoneyText->SetText("$" + GroupedNumber(value));
        return;
    }
    // The money counts up from 0 each time.
    const Ref<Label> label = currentMoneyText;
    moneyTween = Tween::Float(this, 0, static_cast<float>(value), 0.6f, [label](float shown) {
        if (label) label->SetText("$" + GroupedNumber(static_cast<long long>(shown)));
    });
}

Routine StreakPopup::IntroFlow() {
    // Play stays usable while the rungs rise into place from the bottom and the host calls out the checkpoints.
    ShowPlayButton(true);
    for (const Ref<StreakMoneyTierView>& row : tierViews) row->SetAlpha(0);
    co_await Seconds(0.2f);
    float elapsed = 0.2f;
    for (const Ref<StreakMoneyTierView>& row : tierViews) {
        Tween::Fade(row->TierCanvasGroup, 1, 0.2f);
        co_await Seconds(0.06f);
        elapsed += 0.06f;
    }
    const auto& prizes = StreakGameSession::Prizes();
    int called = 0;
    for (size_t i = 0; i < tierViews.size() && i < prizes.size(); ++i) {
        if (!prizes[i].IsHighlighted || static_cast<int>(i) == GetPlayableTierIndex()) continue;
        const float wait = RuleNumberTimestamp(StreakGameSession::SelectedMode, called++) - elapsed;
        if (wait > 0) {
            co_await Seconds(wait);
            elapsed += wait;
        }
        const Ref<StreakMoneyTierView> row = tierViews[i];
        row->SetGold(false);
        co_await Seconds(0.35f);
        elapsed += 0.35f;
        row->SetIdle();
    }
    StartWaitSoundRoutine();
}

void StreakPopup::StartWaitSoundRoutine() {
    StopWaitSoundRoutine();
    waitSoundRoutine = StartRoutine(this, WaitSound());
}

void StreakPopup::StopWaitSoundRoutine() {
    waitSoundRoutine.Stop();
    waitSoundRoutine = {};
}

Routine StreakPopup::WaitSound() {
    co_await Until([] { return !SoundManager::IsMCPlaying(); });
    co_await Seconds(waitVoiceInitialDelay);
    int below = 0;
    const auto& prizes = StreakGameSession::Prizes();
    for (int i = 0; i < StreakGameSession::CurrentStreak && i < static_cast<int>(prizes.size()); ++i) {
        if (prizes[static_cast<size_t>(i)].IsHighlighted) ++below;
    }
    const int slot = WaitVoiceSlot(below);
    for (;;) {
        SoundManager::PlayWaitInMilestoneView(slot);
        co_await Seconds(waitVoiceInterval);
    }
}

Routine StreakPopup::ResumeFlow() {
    const int n = static_cast<int>(tierViews.size());
    if (n > 0 && StreakGameSession::ClaimedCount >= n) {
        // A run saved complete goes straight to its payout; the saved run goes with the credit.
        co_await Seconds(0.4f);
        const int money = StreakGameSession::Prizes().back().Money;
        Hide();
        StreakCompletePopup::Show(money, false);
        co_return;
    }
    co_await Seconds(0.3f);
    ShowPlayButton(true);
    StartWaitSoundRoutine();
}

Routine StreakPopup::ClaimFlow() {
    const int n = static_cast<int>(tierViews.size());
    const int won = StreakGameSession::CurrentStreak - 1;
    const bool top = n > 0 && StreakGameSession::CurrentStreak >= n;
    // The rung just won was current a moment ago: it turns claimed, then the next one lights.
    if (won >= 0 && won < n) {
        const Ref<StreakMoneyTierView> row = tierViews[static_cast<size_t>(won)];
        const bool gold = StreakGameSession::Prizes()[static_cast<size_t>(won)].IsHighlighted;
        row->SetStateImmediate(gold ? row->GoldGroup : row->ActiveGroup);
        if (!top) tierViews[static_cast<size_t>(GetPlayableTierIndex())]->SetIdle(true);
        co_await Seconds(claimOpenDelay + 0.25f);
        gold ? row->SetClaimedGold() : row->SetClaimed();
        SetCurrentMoneyText(ReachedMoney(false), false);
    }
    co_await Seconds(claimAfterStateDelay + 0.35f);
    if (top) {
        co_await Seconds(0.5f);
        Hide();
        StreakCompletePopup::Show(StreakGameSession::Prizes().back().Money, false);
        co_return;
    }
    const int next = GetPlayableTierIndex();
    const bool gold = StreakGameSession::Prizes()[static_cast<size_t>(next)].IsHighlighted;
    gold ? tierViews[static_cast<size_t>(next)]->SetGold(true) : tierViews[static_cast<size_t>(next)]->SetCurrent(true);
    co_await Seconds(0.3f);
    ShowPlayButton(true);
}

Routine StreakPopup::LoseFlow() {
    const StreakPrizeData* threshold = StreakGameSession::GetCurrentThreshold();
    const auto& prizes = StreakGameSession::Prizes();
    const int paid = threshold ? static_cast<int>(threshold - prizes.data()) : -1;
    const int money = threshold ? threshold->Money : 0;
    const int lost = std::min(GetPlayableTierIndex(), static_cast<int>(tierViews.size()) - 1);
    // The prize that the loss pays is kept with the run's end before anything is shown, so a quit loses nothing.
    StreakPayout::LoseAndKeep(money);
    co_await Seconds(0.4f);
    // The walk down: every rung from the one lost to the checkpoint fails in turn.
    for (int i = lost; i > paid; --i) {
        tierViews[static_cast<size_t>(i)]->SetFail();
        co_await Seconds(0.12f);
    }
    if (paid >= 0) {
        const Ref<StreakMoneyTierView> row = tierViews[static_cast<size_t>(paid)];
        row->SetGold(true);
        SetCurrentMoneyText(money, false);
        co_await Seconds(1.0f);
        Hide();
        StreakCompletePopup::Show(money, true);
    }
}

float StreakPopup::RuleNumberTimestamp(int mode, int n) {
    static constexpr float times[3][3] = {{5.5f, 6.35f, 7.2f}, {5.8f, 6.65f, 7.5f}, {5.8f, 6.65f, 7.5f}};
    return times[std::clamp(mode, 0, 2)][std::clamp(n, 0, 2)];
}

void StreakPopup::OnPlayBtnClick() {
    if (isStartingGame) return;
    // Whatever the intro or the claim was doing stops here.
    StopRoutines(this);
    RefreshTiers();
    isStartingGame = true;
    StartRoutine(this, StartLevel());
}

Routine StreakPopup::StartLevel() {
    const int n = static_cast<int>(tierViews.size());
    if (n == 0) {
        isStartingGame = false;
        co_return;
    }
    ShowPlayButton(false);
    const int step = GetPlayableTierIndex();
    const Ref<StreakMoneyTierView> source = tierViews[static_cast<size_t>(step)];
    const bool gold = StreakGameSession::Prizes()[static_cast<size_t>(step)].IsHighlighted;
    source->StopScale();
    source->SetStateImmediate(gold ? source->GoldGroup : source->ActiveGroup);
    // A copy of the rung flies out of the ladder while the rest fades.
    flyRow = tierPrefab.Instantiate(GetNode());
    const Ref<StreakMoneyTierView> copy = flyRow->Get<StreakMoneyTierView>();
    copy->SetMoney(StreakGameSession::Prizes()[static_cast<size_t>(step)].Money, gold);
    copy->SetStateImmediate(gold ? copy->GoldGroup : copy->ActiveGroup);
    flyRow->SetPosition(source->GetNode().Position());
    source->SetAlpha(0);
    if (BG) Tween::Fade(BG, 0, flyDuration * 0.5f).Ease(Ease::InOutSine);
    for (const Ref<StreakMoneyTierView>& row : tierViews) {
        if (row && row->TierCanvasGroup) Tween::Fade(row->TierCanvasGroup, 0, flyDuration * 0.5f).Ease(Ease::InOutSine);
    }
    co_await Seconds(1);
    Vec3 target = tierContainer->Position();
    target.y += offsetY;
    co_await Tween::Sequence(this)
        .Then(Tween::Move(flyRow, target, flyDuration).Ease(Ease::OutCubic))
        .Insert(0, Tween::Scale(flyRow, 1.15f, flyDuration * 0.5f).Ease(Ease::OutQuad))
        .Insert(flyDuration, Tween::Scale(flyRow, 1.0f, flyDuration * 0.25f).Ease(Ease::InQuad))
        .ThenWait(flyDuration * 0.5f);
    // The rung stays in view through the level, parked in the play screen's slot in place of the last one.
    IngameView::ParkMoneyTier(flyRow);
    flyRow = nullptr;
    // The level's screen comes, and the game controller prepares the saved level.
    GameEventBus::Send("GoToZMRIngame");
    tevrinquass::GameEvents::onEnterGameplay();
    isStartingGame = false;
    Hide();
}

void StreakPopup::OnHomeBtnClick() {
    if (isStartingGame) return;
    isStartingGame = true;
    StopRoutines(this);
    if (IngameView* view = IngameView::Ins()) view->ResetAnimators();
    Hide();
    GameEventBus::Send("BackToMain");
}

} // namespace ZMR
