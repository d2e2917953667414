/*
 * Shows the ladder of prizes between levels and plays one of four sequences on it: intro, resume,
 * claim after a win, or walk down after a loss. Open records which one was asked for, and
 * OnShowDone starts the matching routine. The routines share tierViews, where entry i is rung i,
 * and read progress from StreakGameSession. Play interrupts whatever is running:
 * StopAllTierAnimations stops the routines and rebuilds the ladder at rest, then StartLevel flies
 * a copy of the rung to the play screen. Since rows and the flown rung can go during a wait, the
 * routines test their references again after it.
 */
#include "games/colourchain/streak/StreakPopup.h"

#include <algorithm>

#include "app/features/streak/StreakPopup.h"
#include "app/features/streak/StreakThreshold.h"
#include "app/shell/common/GameUIManager.h"
#include "engine/content/Terms.h"
#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popup.h"
#include "games/colourchain/boosters/BoosterConfig.h"
#include "games/colourchain/boosters/BoosterViewController.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/GameController.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/popups/LevelPopups.h"
#include "games/colourchain/sound/SoundManager.h"
#include "games/colourchain/streak/StreakCompletePopup.h"
#include "games/colourchain/streak/StreakGameSession.h"
#include "games/colourchain/streak/StreakMoneyTierView.h"
#include "games/colourchain/streak/StreakPayout.h"
#include "games/colourchain/ui/IngameView.h"

namespace ZMR {

REGISTER_CLASS(StreakPopup);

namespace {

// An index outside the ladder counts as not highlighted, so callers may ask about a rung past
// either end.
bool Highlighted(int index) {
    const auto& prizes = StreakGameSession::Prizes();
    return index >= 0 && index < static_cast<int>(prizes.size()) && prizes[static_cast<size_t>(index)].IsHighlighted;
}

// An index outside the ladder is worth 0. ReachedMoney relies on this when no rung is claimed yet
// and it asks for rung -1.
int RungMoney(int index) {
    const auto& prizes = StreakGameSession::Prizes();
    return index >= 0 && index < static_cast<int>(prizes.size()) ? prizes[static_cast<size_t>(index)].Money : 0;
}

int RungCount() {
    return static_cast<int>(StreakGameSession::Prizes().size());
}

} // namespace

void StreakPopup::Describe(Fields& f) {
    BasePopupExt::Describe(f);
    f.Optional("BG", BG);
    f.Required("tierContainer", tierContainer);
    f.Optional("introTierContainer", introTierContainer);
    f.Required("tierPrefab", tierPrefab);
    f.Optional("boosterViewController", boosterViewController);
    f.Required("playButton", playButton);
    f.Optional("playButtonText", playButtonText);
    f.Required("currentMoneyText", currentMoneyText);
    f.Optional("introSpawnScale", introSpawnScale);
    f.Optional("flyDuration", flyDuration);
    f.Optional("offsetY", offsetY);
    f.Optional("claimOpenDelay", claimOpenDelay);
    f.Optional("claimAfterStateDelay", claimAfterStateDelay);
    f.Optional("waitVoiceInitialDelay", waitVoiceInitialDelay);
    f.Optional("waitVoiceInterval", waitVoiceInterval);
    f.Action("OnPlayBtnClick", &StreakPopup::OnPlayBtnClick);
    f.Action("OnReplayBtnClick", &StreakPopup::OnReplayBtnClick);
    f.Action("OnHomeBtnClick", &StreakPopup::OnHomeBtnClick);
    f.Action("OnBackKey", &StreakPopup::OnBackKey);
}

Ref<StreakPopup> StreakPopup::Open(bool intro, bool resume, bool win, bool lose) {
    // Every show is a fresh copy, so nothing a flow left half-faded carries over.
    const Ref<StreakPopup> popup = BasePopup::Show<StreakPopup>(Name, zelto::PopupShowMethod::NO_QUEUE);
    popup->showIntroSequence = intro;
    popup->showResumeSequence = resume;
    popup->showWinSequence = win;
    popup->showLoseSequence = lose;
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
Ref<StreakPopup> StreakPopup::ShowFromWin(const Ref<Node>& winBridge) {
    // A null rung is logged but the popup still opens; OnShowDone then draws the ladder at rest
    // instead of playing the claim.
    if (!winBridge) Log::Error("ShowFromWin called with null winBridge");
    const Ref<StreakPopup> popup = Open(false, false, true, false);
    popup->HoldWinBridge(winBridge);
    return popup;
}

void StreakPopup::HoldWinBridge(const Ref<Node>& winBridge) {
    winBridgeClone = winBridge;
    if (!winBridge) return;
    // The rung leaves the win popup, which goes, and waits above this one's content where it stands.
    Tween::Kill(winBridge);
    Canvas::HandTo(*winBridge, GetNode());
    winBridge->SetActive(true);
}

void StreakPopup::OnCreate() {
    BasePopupExt::OnCreate();
    instance = this;
    tierLayoutGroup = tierContainer ? LayoutGroup::On(*tierContainer) : Ref<LayoutGroup>();
    // The button stays invisible at scale 0 until ShowPlayButton pops it in, so a sequence that
    // never calls that, such as the walk down, never shows it.
    if (playButton) playButton->SetLocalScale(0);
}

void StreakPopup::OnDestroy() {
    // A newer copy may already have put itself in instance, so only the copy that still holds it
    // clears it.
    if (instance.Get() == this) instance = {};
}

float StreakPopup::BackgroundHeight(int mode) {
    return mode == 0 ? 900.0f : mode == 1 ? 1060.0f : 1320.0f;
}

void StreakPopup::OnShow() {
    BasePopupExt::OnShow();
    // Booster amounts are set for the mode only while the streak is at step 0. From step 1 on they
    // are left as the run has them. This comes before the booster views update, so they show the
    // new amounts.
    if (StreakGameSession::CurrentStreak < 1) {
        BoosterSaveData::Ins()->SetBoostersAmountPerMode(StreakGameSession::SelectedMode);
    }
    if (boosterViewController) boosterViewController->UpdateAllBoosterStates();
    if (BG) {
        // Never shorter than its rows: 66 units a rung, and the title, the money reached and the margins.
        const float needed = static_cast<float>(RungCount()) * 66 + 260;
        BG->SetSize({BG->Size().x, std::max(BackgroundHeight(StreakGameSession::SelectedMode), needed)});
    }
    // After a win the label first shows the money from before that win, and ClaimFlow counts up to
    // the new amount once the rung has landed.
    SetCurrentMoneyText(ReachedMoney(showWinSequence), true);
}

void StreakPopup::OnShowDone() {
    BasePopupExt::OnShowDone();
    if (showIntroSequence) {
        if (playButtonText) playButtonText->SetText(Terms::Get("TXT_ZMR_PLAY"));
        StartRoutine(this, IntroFlow());
    } else if (showResumeSequence) {
        if (playButtonText) playButtonText->SetText(Terms::Get("TXT_ZMR_CONTINUE"));
        StartRoutine(this, ResumeFlow());
    } else if (showWinSequence) {
        if (playButtonText) playButtonText->SetText(Terms::Get("TXT_ZMR_CONTINUE"));
        showWinSequence = false;
        if (!winBridgeClone) {
            // Without the rung to fly back the ladder still shows at rest, and Play goes on.
            Log::Error("winBridgeClone null");
            RefreshTiers(true);
            ShowPlayButton(StreakGameSession::ClaimedCount < RungCount());
            return;
        }
        // ClaimedCount already includes the level just won, so with 3 claimed the rung that flies
        // in is index 2.
        StartRoutine(this, ClaimFlow(StreakGameSession::ClaimedCount - 1));
    } else {
        // LoseFlow walks over the existing rows and returns at once when there are none, so the
        // ladder is built before it starts.
        RefreshTiers(true);
        if (showLoseSequence) StartRoutine(this, LoseFlow());
    }
}

int StreakPopup::ReachedMoney(bool beforeWin) const {
    // With 3 rungs claimed the money reached is that of rung 2, and before the win it was that of
    // rung 1. With a single claim the earlier index is -1, which gives 0.
    return RungMoney(StreakGameSession::ClaimedCount - (beforeWin ? 2 : 1));
}

int StreakPopup::GetPlayableTierIndex() const {
    // Once the whole ladder is claimed the step is held at the last rung. With no rows the result
    // is 0, which is not a valid row, so callers go through Row and test for null.
    return std::clamp(StreakGameSession::CurrentStreak, 0, std::max(0, static_cast<int>(tierViews.size()) - 1));
}

Ref<StreakMoneyTierView> StreakPopup::Row(int index) const {
    return index >= 0 && index < static_cast<int>(tierViews.size()) ? tierViews[static_cast<size_t>(index)]
                                                                    : Ref<StreakMoneyTierView>();
}

int StreakPopup::PayoutRung(const std::vector<bool>& highlighted, int step) {
    return Feature::Streak::ThresholdRung(step, highlighted.size(), [&](size_t i) { return highlighted[i]; });
}

void StreakPopup::ClearContainer(const Ref<Node>& parent) {
    Feature::Streak::StreakPopup::ClearContainer(parent);
}

void StreakPopup::SetContainerActive(const Ref<Node>& rect, bool active) {
    if (rect && rect->IsActiveSelf() != active) rect->SetActive(active);
}

void StreakPopup::SetTierLayoutEnabled(bool enabled) {
    if (tierLayoutGroup) tierLayoutGroup->SetEnabled(enabled);
}

void StreakPopup::RebuildTierViews(int count, const Ref<Node>& parent) {
    // Returning here leaves the existing rows and tierViews untouched.
    if (!parent || !tierPrefab) {
        Log::Error("StreakPopup: tierContainer, introTierContainer, or tierPrefab is missing.");
        return;
    }
    ClearContainer(parent);
    tierViews.clear();
    for (int i = 0; i < count; ++i) {
        const Ref<StreakMoneyTierView> row = tierPrefab.Instantiate(parent);
        row->GetNode().SetName("Tier" + std::to_string(i));
        tierViews.push_back(row);
    }
}

void StreakPopup::RefreshTiers(bool changeContainer) {
    if (changeContainer) {
        SetContainerActive(introTierContainer, false);
        SetContainerActive(tierContainer, true);
    }
    const int n = RungCount();
    RebuildTierViews(n, tierContainer);
    // On a ladder of 8 with the streak at 3, rows 0 to 2 show claimed, row 3 current and rows 4 to
    // 7 idle. When all 8 are claimed k is held at 7, so the test on ClaimedCount has to come first
    // or the top rung would show as still to play.
    const int k = std::clamp(StreakGameSession::CurrentStreak, 0, std::max(0, n - 1));
    for (int i = 0; i < static_cast<int>(tierViews.size()); ++i) {
        const Ref<StreakMoneyTierView>& row = tierViews[static_cast<size_t>(i)];
        row->SetMoney(RungMoney(i), Highlighted(i));
        if (StreakGameSession::ClaimedCount >= n || i < k) {
            Highlighted(i) ? row->SetClaimedGold(true) : row->SetClaimed(true);
        } else if (i == k) {
            row->SetCurrent(true);
        } else {
            row->SetIdle(true);
        }
    }
    ResyncAllTierShinies();
}

void StreakPopup::ResyncAllTierShinies() {
    for (const Ref<StreakMoneyTierView>& row : tierViews) {
        // ClaimFlow leaves an empty entry for the rung in flight, so entries can be null here.
        if (row) row->RestartShine();
    }
}

void StreakPopup::ShowPlayButton(bool show) {
    if (!playButton) return;
    playButton->SetActive(show);
    if (!show) return;
    // A pop still running from an earlier call would fight the new one over the scale.
    Tween::Kill(playButton);
    playButton->SetLocalScale(0);
    Tween::Scale(playButton, 1, 0.3f).Ease(Ease::OutBack);
}

void StreakPopup::SetCurrentMoneyText(int newValue, bool instant) {
    // An earlier count still running would keep writing its own values over the new amount, even
    // over one set instantly.
    if (moneyTween.IsActive()) moneyTween.Kill();
    const Ref<Label> label = currentMoneyText;
    const auto write = [label](int64_t value) {
        if (label) label->SetText("<sprite name=money>$" + GameUIManager::CommaFormat(value));
    };
    if (instant) {
        write(newValue);
        return;
    }
    // The money counts up from 0 each time.
    moneyTween = Tween::Int(this, 0, newValue, 0.5f, write).Ease(Ease::OutCubic);
}

// ---- The intro and the resume -------------------------------------------------------------------------------------

Routine StreakPopup::IntroFlow() {
    // Play stays usable while the rows rise and the host calls out the checkpoints and the boosters.
    ShowPlayButton(true);
    co_await PlayTierIntro();
    // The host's line has to end before the next one plays. The rung to play starts to pulse only
    // then, so it does not compete with the flashes of the intro.
    co_await Until([] { return !SoundManager::IsMCPlaying(); });
    SoundManager::PlayOpen03();
    if (const Ref<StreakMoneyTierView> row = Row(GetPlayableTierIndex())) row->SetCurrent(true);
    StartWaitSoundRoutine();
}

// Shared opening of the intro and the resume: builds idle rows, stacks them in a pile and lets
// them glide to their places. It returns with the layout group still disabled, and the caller must
// enable it again when its own animation is done.
Routine StreakPopup::PileAndCascade(float settle) {
    const int n = RungCount();
    ClearContainer(tierContainer);
    tierViews.clear();
    RebuildTierViews(n, tierContainer);
    for (int i = 0; i < static_cast<int>(tierViews.size()); ++i) {
        tierViews[static_cast<size_t>(i)]->SetMoney(RungMoney(i), Highlighted(i));
        tierViews[static_cast<size_t>(i)]->SetIdle(true);
    }
    if (tierViews.empty()) co_return;
    // Where each row will stand, then all stacked on the lowest.
    Layout::RebuildNow(*tierContainer);
    std::vector<Vec2> finals;
    float lowest = 0;
    for (const Ref<StreakMoneyTierView>& row : tierViews) {
        finals.push_back(row->GetNode().AnchoredPosition());
        // The first row sets the minimum outright; starting from 0 would be wrong if all rows
        // stood above 0.
        lowest = finals.size() == 1 ? finals.back().y : std::min(lowest, finals.back().y);
    }
    // The group would otherwise pull the rows back to their slots while they are piled up and
    // moving.
    SetTierLayoutEnabled(false);
    const int count = static_cast<int>(tierViews.size());
    for (int i = 0; i < count; ++i) {
        Node& node = tierViews[static_cast<size_t>(i)]->GetNode();
        node.SetAnchoredPosition({finals[static_cast<size_t>(i)].x, lowest});
        node.SetLocalScale(introSpawnScale);
        // Only the rows between the two ends are dimmed. The fade in the cascade brings them back
        // to full.
        if (i != 0 && i != count - 1) tierViews[static_cast<size_t>(i)]->SetAlpha(0.25f);
    }
    // The lowest row draws on top of the pile.
    for (int i = 0; i < count; ++i) tierViews[static_cast<size_t>(i)]->GetNode().SetSiblingIndex(count - 1 - i);
    co_await Seconds(0.45f);
    const Ref<StreakMoneyTierView> bottom = tierViews.front();
    // The bump up and back takes 0.2 s, and the two waits after it add up to 0.35 s, so it is over
    // before the cascade starts a new scale tween on the same row.
    const Tween bump = Tween::Scale(bottom, 1.05f, 0.1f).Ease(Ease::OutQuad);
    Tween::Sequence(bottom).Then(bump).Then(Tween::Scale(bottom, introSpawnScale, 0.1f).Ease(Ease::InQuad));
    co_await Seconds(0.1f);
    co_await Seconds(0.25f);
    for (int i = 0; i < count; ++i) {
        const Ref<StreakMoneyTierView>& row = tierViews[static_cast<size_t>(i)];
        const float delay = static_cast<float>(i) * 0.07f;
        Tween::AnchorMove(row, finals[static_cast<size_t>(i)], 0.36f).Ease(Ease::OutCubic).Delay(delay);
        Tween::Scale(row, 1, 0.36f).Ease(Ease::OutBack).Delay(delay);
        if (row->TierCanvasGroup) Tween::Fade(row->TierCanvasGroup, 1, 0.27f).Ease(Ease::OutCubic).Delay(delay);
    }
    // Waits for the last row to arrive. With 8 rows it sets off after 7 * 0.07 = 0.49 s and
    // travels for 0.36 s, so the wait is 0.85 s.
    co_await Seconds(static_cast<float>(count - 1) * 0.07f + 0.36f);
    // The pile had the children in reverse; row i becomes child i again before the caller turns
    // the layout back on.
    for (int i = 0; i < count; ++i) tierViews[static_cast<size_t>(i)]->GetNode().SetSiblingIndex(i);
    co_await Seconds(settle);
}

Routine StreakPopup::PlayTierIntro() {
    if (RungCount() == 0) co_return;
    co_await PileAndCascade(0.75f);
    // A green sweep runs up the ladder.
    for (size_t i = 0; i < tierViews.size(); ++i) {
        tierViews[i]->FlashCurrentBrief(0.2f, 0.2f).Delay(static_cast<float>(i) * 0.14f);
    }
    // With 8 rungs the last flash starts at 0.98 s, so the sweep is still running when this wait
    // ends. The first checkpoint comes at least 5.5 s later, which gives the sweep time to finish.
    co_await Seconds(0.55f);
    // Each checkpoint lights as the host names it.
    float elapsed = 0;
    int called = 0;
    for (int i = 0; i < static_cast<int>(tierViews.size()); ++i) {
        if (!Highlighted(i)) continue;
        // Timestamps count from the end of the sweep's wait, so the time already waited is taken
        // off. In mode 0 the waits are 5.5, 0.85 and 0.85 s. A fourth checkpoint reuses the third
        // timestamp, leaving nothing to wait for, and lights right after the third.
        const float wait = RuleNumberTimestamp(StreakGameSession::SelectedMode, called++) - elapsed;
        if (wait > 0) {
            co_await Seconds(wait);
            elapsed += wait;
        }
        const Ref<StreakMoneyTierView>& row = tierViews[static_cast<size_t>(i)];
        row->FlashGoldBrief(0.2f, 0.35f);
        if (row->TierCanvasGroup) Tween::Fade(row->TierCanvasGroup, 1, 0.25f).Ease(Ease::OutCubic);
        SoundManager::PlayPoint();
    }
    SoundManager::ResetPointIndex();
    SetTierLayoutEnabled(true);
    co_await Seconds(2.5f);
    // Then each booster the run starts with.
    if (boosterViewController) {
        for (const BoosterUI& entry : boosterViewController->Entries()) {
            // The transform is preferred, then the button's own node. With neither, nothing
            // pulses, but the sound and the pause still run so the calls keep their rhythm. A
            // pulse lasts 0.5 s and fits inside the 0.65 s pause.
            const Ref<Node> button = entry.BoosterBtnTransform ? entry.BoosterBtnTransform
                                     : entry.BoosterBtn        ? Ref<Node>(&entry.BoosterBtn->GetNode())
                                                               : Ref<Node>();
            if (button) {
                Tween::Sequence(button)
                    .Then(Tween::Scale(button, button->LocalScale() * 1.2f, 0.25f))
                    .Then(Tween::Scale(button, Vec3(1, 1, 1), 0.25f));
            }
            SoundManager::PlayItem();
            co_await Seconds(0.65f);
        }
    }
    SoundManager::ResetItemIndex();
}

Routine StreakPopup::ResumeFlow() {
    ShowPlayButton(StreakGameSession::ClaimedCount < RungCount());
    co_await PlayResumeAnimation();
    StartWaitSoundRoutine();
}

Routine StreakPopup::PlayResumeAnimation() {
    // The restore must come first: the rung count, the claimed count and the step used below are
    // all read from the session.
    if (!StreakGameSession::RestoreContinuation() || RungCount() == 0) co_return;
    const int n = RungCount();
    if (StreakGameSession::ClaimedCount >= n) {
        // A run saved complete goes straight to its payout; the saved run goes with the credit.
        co_await Seconds(2);
        Hide();
        SoundManager::PlayWin();
        StreakCompletePopup::Show(RungMoney(n - 1), false);
        co_return;
    }
    co_await PileAndCascade(0.5f);
    const int step = StreakGameSession::CurrentStreak;
    for (int i = 0; i < static_cast<int>(tierViews.size()); ++i) {
        if (i > 0) co_await Seconds(0.08f);
        const Ref<StreakMoneyTierView>& row = tierViews[static_cast<size_t>(i)];
        if (i < step) {
            // These cross-fade instead of switching at once, and the 0.08 s between rows makes the
            // claimed look climb the ladder.
            Highlighted(i) ? row->SetClaimedGold() : row->SetClaimed();
        } else if (i == step) {
            row->PlayBorderParticle();
            Highlighted(i) ? row->SetGold(true) : row->SetCurrent(true);
        } else {
            row->SetIdle(true);
        }
    }
    SetTierLayoutEnabled(true);
    co_await Seconds(0.5f);
}

void StreakPopup::StartWaitSoundRoutine() {
    // Stopping the old routine first keeps two reminder loops from talking over each other.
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
    for (int i = 0; i < StreakGameSession::CurrentStreak && i < RungCount(); ++i) {
        // Counts the checkpoints already passed: at step 5 with rungs 2 and 4 highlighted, below
        // is 2. It is worked out once, so a change of step needs a fresh routine.
        if (Highlighted(i)) ++below;
    }
    const int slot = WaitVoiceSlot(below);
    // The loop has no exit of its own. It runs until StopWaitSoundRoutine or StopRoutines ends it.
    for (;;) {
        SoundManager::PlayWaitInMilestoneView(slot);
        co_await Seconds(waitVoiceInterval);
    }
}

float StreakPopup::RuleNumberTimestamp(int mode, int n) {
    static constexpr float RuleNumberTimestamps[3][3] = {{5.5f, 6.35f, 7.2f}, {5.8f, 6.65f, 7.5f}, {5.8f, 6.65f, 7.5f}};
    // Both indices are clamped, so a mode above 2 uses the last row and a checkpoint after the
    // third uses the third time.
    return RuleNumberTimestamps[std::clamp(mode, 0, 2)][std::clamp(n, 0, 2)];
}

// ---- The claim after a won level ----------------------------------------------------------------------------------

Routine StreakPopup::ClaimFlow(int beforeWinStep) {
    co_await NextFrame();
    const int n = RungCount();
    const int last = n - 1;
    const int c = std::clamp(beforeWinStep, 0, std::max(0, last));
    // On an empty ladder last is -1 and c is 0, so final is false and the routine ends just below
    // without touching a row.
    const bool final = c == last;
    // Play is offered during the flight unless this was the top rung. Pressing it stops this
    // routine midway, and StopAllTierAnimations then disposes of the flown rung and the
    // placeholder.
    ShowPlayButton(!final);
    if (n == 0 || !tierPrefab) co_return;
    if (!winBridgeClone) {
        Log::Error("winBridgeClone null");
        co_return;
    }
    SetContainerActive(introTierContainer, false);
    SetContainerActive(tierContainer, true);
    co_await EndOfFrame();
    if (!winBridgeClone) co_return;

    ClearContainer(tierContainer);
    tierViews.clear();
    claimedPlaceholder = nullptr;
    for (int i = 0; i < n; ++i) {
        const Ref<StreakMoneyTierView> row = tierPrefab.Instantiate(tierContainer);
        row->GetNode().SetName("Tier" + std::to_string(i));
        row->SetMoney(RungMoney(i), Highlighted(i));
        if (i == c) {
            // The slot the flown rung lands in.
            row->SetIdle(true);
            row->GetNode().SetLocalScale(1.0f);
            row->GetNode().SetAnchoredPosition({0, 0});
            claimedPlaceholder = Ref<Node>(&row->GetNode());
            // An empty entry holds the place of the rung in flight so that later rungs keep their
            // index. It is filled once that rung has landed.
            tierViews.emplace_back();
            continue;
        }
        if (i < c) {
            Highlighted(i) ? row->SetClaimedGold(true) : row->SetClaimed(true);
        } else {
            row->SetIdle(true);
        }
        tierViews.push_back(row);
    }
    co_await NextFrame();
    // The flight's target is read from the placeholder's position, which is right only after the
    // rows have been laid out.
    Layout::RebuildNow(*tierContainer);
    co_await NextFrame();
    if (!claimedPlaceholder) co_return;

    SoundManager::PlayMilestoneComplete(StreakGameSession::SelectedMode, RungMoney(c));
    const Ref<StreakMoneyTierView> won = winBridgeClone->Get<StreakMoneyTierView>();
    if (won) won->SetMoney(RungMoney(c), Highlighted(c));
    winBridgeClone->SetAsLastSibling();
    co_await Seconds(claimOpenDelay);
    if (!winBridgeClone || !claimedPlaceholder) co_return;

    const Ref<Node> bridge = winBridgeClone;
    // Move, scale and font size all start at 0 and last 1 s, so the rung lands at the ladder's
    // size at the same moment as it reaches its slot.
    claimSequence = Tween::Sequence(this)
                        .Then(Tween::Move(bridge, claimedPlaceholder->Position(), 1).Ease(Ease::OutCubic))
                        .Insert(0, Tween::Scale(bridge, 1.0f, 1).Ease(Ease::OutCubic));
    // Its money returns to the size the ladder's rows show it at.
    const Ref<StreakMoneyTierView> slotRow = claimedPlaceholder->Get<StreakMoneyTierView>();
    if (won && won->MoneyText && slotRow && slotRow->MoneyText) {
        const Ref<Label> money = won->MoneyText;
        claimSequence.Insert(
            0, Tween::To(
                   money, [money] { return money->FontSize(); }, [money](float size) { money->SetFontSize(size); },
                   slotRow->MoneyText->FontSize(), 1)
                   .Ease(Ease::OutCubic));
    }
    co_await claimSequence;
    claimSequence = {};
    if (!winBridgeClone || !claimedPlaceholder) co_return;

    // The index is read while the placeholder still stands among the rows, so the landed rung
    // takes exactly its place.
    const int slot = claimedPlaceholder->SiblingIndex();
    winBridgeClone->SetParent(tierContainer);
    winBridgeClone->SetSiblingIndex(slot);
    claimedPlaceholder->SetActive(false);
    claimedPlaceholder->Destroy();
    claimedPlaceholder = nullptr;
    if (won) {
        won->PlayBorderParticle();
        Highlighted(c) ? won->SetClaimedGold() : won->SetClaimed();
        tierViews[static_cast<size_t>(c)] = won;
    }
    // The rung is now an ordinary row. Dropping this reference keeps StopAllTierAnimations from
    // treating it as still in flight and destroying it a second way.
    winBridgeClone = nullptr;
    ResyncAllTierShinies();
    SetCurrentMoneyText(RungMoney(c), false);
    co_await Seconds(claimAfterStateDelay);

    if (!final) {
        if (const Ref<StreakMoneyTierView> next = Row(c + 1)) {
            Highlighted(c + 1) ? next->SetGold(true) : next->SetCurrent(true);
        }
        StartWaitSoundRoutine();
        co_return;
    }
    co_await Seconds(2);
    Hide();
    SoundManager::PlayWin();
    // The complete popup's credit clears the saved run in the same save.
    StreakCompletePopup::Show(RungMoney(last), false);
    StartWaitSoundRoutine();
}

// ---- The walk down after a lost run -------------------------------------------------------------------------------

Routine StreakPopup::FailRow(int index) {
    const Ref<StreakMoneyTierView> row = Row(index);
    if (!row) co_return;
    row->SetFail();
    // Brings the row back to normal size, since LoseFlow has grown the rows below the lost one to
    // 1.2. The row may be gone after the wait, hence the second test.
    co_await Tween::Scale(row, 1, 0.18f).Ease(Ease::InBack);
    if (!row) co_return;
    row->KillScale();
    row->SetIdle();
}

Routine StreakPopup::LoseFlow() {
    if (tierViews.empty()) co_return;
    // Read before the loss is recorded, because that puts the streak back to 0 and the walk needs
    // the step where the run ended.
    const int step = StreakGameSession::CurrentStreak;
    std::vector<bool> highlighted;
    for (int i = 0; i < RungCount(); ++i) highlighted.push_back(Highlighted(i));
    const int r = PayoutRung(highlighted, step);
    const int lost = std::clamp(step, 0, static_cast<int>(tierViews.size()) - 1);
    // A negative rung means the loss pays nothing: only the lost row fails, no prize is kept, and
    // the lose popup follows instead of the complete one.
    if (r < 0) {
        co_await FailRow(lost);
        StreakGameSession::LoseStreak();
        co_await Seconds(2);
        SoundManager::PlayLose();
        LevelLosePopup::Show();
        co_await EndOfFrame();
        Hide();
        co_return;
    }
    // The prize is kept with the run's end before the walk down shows, so a quit before the claim loses nothing.
    const int money = RungMoney(r);
    StreakPayout::LoseAndKeep(money);
    // With the loss at rung 4 and the payout at rung 2, row 4 fails, row 3 lights and fails, then
    // row 2 lights and fails. The loop stops there, and row 2 is lit once more below as the rung
    // that pays.
    for (int i = lost; i >= r; --i) {
        co_await FailRow(i);
        if (i > r) {
            if (const Ref<StreakMoneyTierView> below = Row(i - 1)) {
                below->SetCurrent(true);
                Tween::Scale(below, 1.2f, 0.18f).Ease(Ease::OutBack);
            }
            co_await Seconds(0.18f);
        }
    }
    co_await Seconds(0.5f);
    if (const Ref<StreakMoneyTierView> paid = Row(r)) Highlighted(r) ? paid->SetGold(false) : paid->SetCurrent(false);
    co_await Seconds(1);
    SetCurrentMoneyText(money, false);
    co_await Seconds(2);
    SoundManager::PlayWin();
    StreakCompletePopup::Show(money, true);
    co_await EndOfFrame();
    Hide();
}

// ---- Play, replay and home ----------------------------------------------------------------------------------------

void StreakPopup::StopAllTierAnimations() {
    // The routines must stop before the rows are rebuilt, or an intro or claim could resume and
    // animate the new ladder.
    StopRoutines(this);
    waitSoundRoutine = {};
    if (claimSequence.IsActive()) claimSequence.Kill();
    claimSequence = {};
    if (winBridgeClone) {
        Tween::Kill(winBridgeClone);
        if (const Ref<StreakMoneyTierView> won = winBridgeClone->Get<StreakMoneyTierView>()) {
            if (won->TierCanvasGroup) Tween::Kill(won->TierCanvasGroup);
            // The font size tween belongs to the label, not to the rung's node, so it needs its
            // own kill.
            if (won->MoneyText) Tween::Kill(won->MoneyText);
        }
        winBridgeClone->Destroy();
        winBridgeClone = nullptr;
    }
    if (claimedPlaceholder) {
        Tween::Kill(claimedPlaceholder);
        claimedPlaceholder->SetActive(false);
        claimedPlaceholder->Destroy();
        claimedPlaceholder = nullptr;
    }
    // Rebuilding from the session gives the right resting state however far the stopped animation
    // had got, including the empty entry of a rung in flight.
    RefreshTiers(true);
    for (const Ref<StreakMoneyTierView>& row : tierViews) {
        if (!row) continue;
        Tween::Kill(row->GetNode());
        if (row->TierCanvasGroup) Tween::Kill(row->TierCanvasGroup);
        // RefreshTiers has just started the pulse on the current row, and StartLevel needs that
        // row still.
        row->KillScale();
    }
    // A cascade stopped midway leaves the layout group disabled.
    SetTierLayoutEnabled(true);
}

void StreakPopup::OnPlayBtnClick() {
    if (isStartingGame) return;
    // Whatever the intro or the claim was doing stops here, and the ladder shows at rest.
    StopAllTierAnimations();
    StopWaitSoundRoutine();
    SoundManager::StopRuleRoutine();
    Tween::Fade(GetPopup().ContainerGroup(), 0, flyDuration * 0.5f).Ease(Ease::InOutSine);
    enterLevelRoutine.Stop();
    enterLevelRoutine = StartRoutine(this, StartLevel());
}

void StreakPopup::OnReplayBtnClick() {
    StopWaitSoundRoutine();
    if (GameController* game = GameController::Ins()) {
        game->ResetGame();
        game->Gate().IsIngame = false;
        game->SetPrepared(false);
        game->ClearWaveRewards();
    }
    if (isStartingGame) return;
    enterLevelRoutine.Stop();
    enterLevelRoutine = StartRoutine(this, StartLevel());
}

void StreakPopup::OnHomeBtnClick() {
    StopWaitSoundRoutine();
    Hide();
    GoToModeMenu();
}

void StreakPopup::OnBackKey() {
    // Back is ignored while a level is starting and during the walk down, which ends by opening
    // its own popup and hiding this one.
    if (!isStartingGame && !showLoseSequence) OnHomeBtnClick();
}

Routine StreakPopup::StartLevel() {
    if (isStartingGame) co_return;
    // Blocks a second press of Play or Replay while the flight runs. Each way out of the routine
    // below has to clear it again.
    isStartingGame = true;
    GameEventBus::Send("GoToZMRIngame");
    co_await Until([] { return IngameView::Ins() != nullptr; });
    co_await EndOfFrame();
    if (IngameView* view = IngameView::Ins()) view->InitLevelOverlay();

    const int n = RungCount();
    const int step = GetPlayableTierIndex();
    const Ref<StreakMoneyTierView> source = Row(step);
    if (!source) {
        isStartingGame = false;
        co_return;
    }
    const bool open = StreakGameSession::ClaimedCount < n;
    const bool gold = Highlighted(step);
    if (open) gold ? source->SetGold(false) : source->SetCurrent(false);
    SetTierLayoutEnabled(false);
    // A copy of the rung flies out of the ladder, above the content that fades.
    Node& content = GetPopup().Container();
    // The copy hangs beside the content, not inside it, because OnPlayBtnClick fades the content's
    // group to 0 and would take the copy with it.
    const Ref<Node> holder = content.Parent() ? Ref<Node>(content.Parent()) : Ref<Node>(&GetNode());
    const Ref<StreakMoneyTierView> fly = tierPrefab.Instantiate(holder);
    fly->GetNode().SetName("FlyTier");
    fly->SetMoney(RungMoney(step), gold);
    gold ? fly->SetGold(false, true) : fly->SetCurrent(false, true);
    fly->GetNode().SetPosition(source->GetNode().Position());
    fly->GetNode().SetRotation(source->GetNode().Rotation());
    if (open) {
        fly->KillScale();
        fly->GetNode().SetLocalScale(fly->baseScale);
    }
    // The original goes invisible under its copy, so the rung seems to leave the ladder rather
    // than double.
    source->SetAlpha(0);
    co_await Seconds(1);

    Vec3 target = tierContainer->Position();
    target.y += offsetY;
    const Vec3 sourceScale = source ? source->GetNode().LocalScale() : Vec3(1, 1, 1);
    const Ref<StreakMoneyTierView> flyRow = fly;
    // With a flyDuration of 0.8 the move takes 0.8 s while the rung grows for the first 0.4 s. It
    // then shrinks back for 0.2 s, holds for 0.4 s, and at 1.4 s the border bursts and the popup
    // hides.
    const Tween flight = Tween::Sequence(this)
                             .Then(Tween::Move(fly, target, flyDuration).Ease(Ease::OutCubic))
                             .Insert(0, Tween::Scale(fly, sourceScale * 1.15f, flyDuration * 0.5f).Ease(Ease::OutQuad))
                             .Then(Tween::Scale(fly, sourceScale, flyDuration * 0.25f).Ease(Ease::InQuad))
                             .ThenWait(flyDuration * 0.5f)
                             .ThenCall(this,
                                       [flyRow] {
                                           if (flyRow) flyRow->PlayBorderParticle();
                                       })
                             .OnComplete(this, [this] { Hide(); });
    co_await flight;

    if (fly) {
        // The rung stays in view through the level, in the play screen's slot in place of the last level's.
        fly->KillScale();
        IngameView::ParkMoneyTier(Ref<Node>(&fly->GetNode()));
    }
    SoundManager::StopRuleRoutine();
    // The second argument marks the last rung: on a ladder of 8 it is true from 7 claimed on. The
    // level is prepared only after the rung is parked.
    SoundManager::PlayChallenge(step, StreakGameSession::ClaimedCount >= n - 1, gold, step == 0);
    if (GameController* game = GameController::Ins()) game->PrepareGame(ZMR_UserSaveData::Ins()->Level);
    isStartingGame = false;
}

} // namespace ZMR
