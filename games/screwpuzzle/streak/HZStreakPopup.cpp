/*
 * Draws the screw puzzle's ladder over the rows of the base popup and times its sounds. Showing it
 * fetches the running WinStreak from the manager's gameplay; hiding it stops the routines and then
 * drops that pointer, so the steps in between work on one shared run. Three coroutines animate the
 * rows: the intro of a new run, the flow after a win and the flow after a loss. The last two set
 * onAutoClaimThreshold, which brings up the result popup and hides the ladder, while the play and
 * continue buttons set onHide, which loads the level.
 */
#include "games/screwpuzzle/streak/HZStreakPopup.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/core/text/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/screwpuzzle/audio/SoundManager.h"
#include "games/screwpuzzle/audio/UIEventManager.h"
#include "games/screwpuzzle/config/HZConfig.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/popups/HZPopups.h"
#include "games/screwpuzzle/rules/Money.h"
#include "games/screwpuzzle/screens/HZGameplayUI.h"
#include "games/screwpuzzle/screens/HZMenu.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/streak/WinStreakBoosterUI.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ {

REGISTER_CLASS(HZStreakPopup);

using Feature::Streak::StreakMoneyTierView;

namespace {

// Rows take their money as an int while the ladder counts in 64 bits, so larger amounts stop at
// the limit instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int Narrow(int64_t cash) {
    return static_cast<int>(std::clamp<int64_t>(cash, INT32_MIN, INT32_MAX));
}

} // namespace

// The names here are the keys the fields are read by, so a renamed key must be renamed in the
// scene's data too. The node and control references may stay empty, which is why the methods below
// test them before use.
void HZStreakPopup::Describe(Fields& f) {
    StreakPopup::Describe(f);
    f.Optional("currentMoneyText", currentMoneyText);
    f.Optional("playBtn", playBtn);
    f.Optional("continueBtn", continueBtn);
    f.Optional("boosterNode", boosterNode);
    f.Optional("popupRect", popupRect);
    f.Optional("ladderRect", ladderRect);
    f.Optional("moneyNode", moneyNode);
    f.Optional("greenFadeDur", greenFadeDur);
    f.Optional("checkpointTutorialSfxs", checkpointTutorialSfxs);
    f.Optional("boosterTutorialSfxs", boosterTutorialSfxs);
    f.Action("OnPlayBtnClicked", &HZStreakPopup::OnPlayBtnClicked);
}

// The menu is looked for even while inactive, since it may be hidden behind the ladder. When it is
// found its GoToHome replaces the base close altogether; the base runs only without a menu.
void HZStreakPopup::OnCloseClick() {
    if (const Ref<HZMenu> menu = World::Find<HZMenu>(Search::IncludeInactive)) return menu->GoToHome();
    StreakPopup::OnCloseClick();
}

void HZStreakPopup::OnShow() {
    StreakPopup::OnShow();
    const Ref<HZManager> manager = HZManager::Ins();
    // Borrowed, not owned: the gameplay keeps the WinStreak, and the pointer is held only until
    // OnWillHide. It has to be set before the money text and the frame below, which both read it.
    winStreak = manager ? &manager->GameplayManager()->GetWinStreak() : nullptr;
    started = false;
    for (const Ref<Button>& button : {playBtn, continueBtn}) {
        if (!button) continue;
        // Both buttons start at zero scale and stay unseen until a flow calls PopIn on its own
        // one: the intro on play, the win flow on continue.
        button->GetNode().SetLocalScale(0.0f);
        button->SetInteractable(true);
    }
    // A booster's pulse cut short by the play button leaves it grown; each showing starts the row at rest.
    if (boosterNode) {
        boosterNode->SetActive(true);
        for (const Ref<Node>& child : boosterNode->Children()) {
            Tween::Kill(child);
            child->SetLocalScale(1.0f);
        }
    }
    // A starting value only. After a win PlayCompleteTier sets the text back to the amount before
    // the won rung, so that it can count up from there.
    SetCurrentMoneyText(winStreak ? winStreak->GetCash(-1) : 0);
    FitFrameToRungs();
    if (showIntroSequence) SoundManager::PlaySound("hz-ladder-show");
}

void HZStreakPopup::FitFrameToRungs() {
    if (!popupRect || !ladderRect || !winStreak || tierHeight <= 0) return;
    // The ladder's height is its rows plus the gaps between them, one gap fewer than rows. With 5
    // rungs, a tierHeight of 100 and a tierSpacing of 10 that is 500 + 40 = 540.
    const auto rungs = static_cast<float>(winStreak->Steps().Steps().size());
    if (rungs < 1) return;
    const Ref<Node> riders[] = {moneyNode};
    frame.Fit(*popupRect, *ladderRect, rungs * tierHeight + (rungs - 1) * tierSpacing, riders);
}

void HZStreakPopup::OnWillHide() {
    StreakPopup::OnWillHide();
    // The next level's rung sets off from the rung lit here.
    if (currentTier)
        if (const Ref<HZGameplayUI> view = World::Find<HZGameplayUI>())
            view->SetMoneyTierPosition(currentTier->GetNode().Position());
    // The host is told while winStreak is still set; the pointer goes last.
    if (winStreak) winStreak->OnPopupHide();
    SoundManager::StopSound("hz-clap");
    // The ladder lives in the level's scene, which a way home unloads while this popup is still going out.
    StopRoutines(this);
    // The flows read winStreak after their waits without testing it again, so it may be cleared
    // only once the routines have been stopped. Callbacks that can run later, such as the
    // thresholds, do test it.
    winStreak = nullptr;
}

namespace {

// The money icon in the text, then the amount.
constexpr std::string_view kMoneyPrefix = "<sprite name=money_0> ";

std::string MoneyText(int64_t value) {
    return std::string(kMoneyPrefix) + ToCommaCash(value);
}

} // namespace

void HZStreakPopup::SetCurrentMoneyText(int64_t value, bool instant) {
    // A count still running would write over the new text on its next step, so it ends first, for
    // an instant change as well.
    moneyTween.Kill();
    if (!currentMoneyText) return;
    if (instant) {
        currentMoneyText->SetText(MoneyText(value));
        return;
    }
    // The count starts from what is on screen, read back out of the label: the icon tag, a leading
    // dollar sign and the commas are dropped, so an amount shown as 1,250 gives 1250. Text that
    // doesn't parse counts from 0. A change to MoneyText's format has to be matched here.
    std::string_view text = currentMoneyText->Text();
    if (text.starts_with(kMoneyPrefix)) text.remove_prefix(kMoneyPrefix.size());
    if (text.starts_with('$')) text.remove_prefix(1);
    std::string digits;
    for (const char c : text) {
        if (c != ',') digits += c;
    }
    const int64_t shown = ParseInt64(digits).value_or(0);
    moneyTween = Tween::Int(this, shown, value, 0.5f, [this](int64_t counted) {
                     if (currentMoneyText) currentMoneyText->SetText(MoneyText(counted));
                 }).Ease(Ease::OutCubic);
}

void HZStreakPopup::RefreshTiers(bool showCurrent, bool showAllIdle) {
    if (!winStreak) return;
    const std::vector<WinStreakStep>& rungs = winStreak->Steps().Steps();
    SetContainerActive(introTierContainer, false);
    SetContainerActive(tierContainer, true);
    // Rows are rebuilt only when their number differs from the rungs; otherwise the same rows are
    // reused and the loop below rewrites their money and state.
    if (rungs.size() != tierViews.size()) RebuildTierViews(static_cast<int>(rungs.size()), tierContainer);
    const bool isIntro = !isCompleteTier && !isFailTier;
    // After a level MidStep has already moved on, so the row just played is one lower. With
    // MidStep at 3 the intro marks row 3 as current and claims rows 0 to 2; the other flows take
    // row 2 and claim rows 0 and 1.
    const int mid = isIntro ? winStreak->MidStep() : winStreak->MidStep() - 1;
    for (int i = 0; i < static_cast<int>(tierViews.size()); ++i) {
        const Ref<StreakMoneyTierView>& row = tierViews[static_cast<size_t>(i)];
        row->SetMoney(Narrow(rungs[static_cast<size_t>(i)].Cash), rungs[static_cast<size_t>(i)].IsCheckpoint);
        if (isIntro && showAllIdle) {
            row->SetIdle(true);
            continue;
        }
        row->UpdateCustomSprites();
        if (i < mid) {
            row->SetClaimed(false);
        } else if (i == mid) {
            currentTier = row;
            if (showCurrent) row->SetCurrent(true, false);
        } else {
            row->SetIdle(false);
        }
    }
}

// The ladder is built from its lowest rung, swept green, its checkpoints lit one by one on the host's words, and
// the boosters named; each wait follows the play mode's baked lines.
Routine HZStreakPopup::PlayTierIntroOnce() {
    co_await Seconds(0.5f);
    // The play button comes before the checks that can end the intro, so a run without rungs or
    // without an intro container can still be started.
    if (!isCompleteTier && !isFailTier && playBtn) PopIn(*playBtn);
    if (!winStreak) co_return;
    const std::vector<WinStreakStep>& rungs = winStreak->Steps().Steps();
    if (rungs.empty() || !introTierContainer || !tierPrefab) co_return;
    SetContainerActive(tierContainer, false);
    SetContainerActive(introTierContainer, true);
    ClearContainer(introTierContainer);
    std::vector<IntroRung> pile;
    // The amounts are copied out before the first wait of the build, so the rest of the intro
    // works from the pile and its rows, not from the ladder's own list.
    for (const WinStreakStep& rung : rungs) pile.push_back({Narrow(rung.Cash), rung.IsCheckpoint});
    const float bottomY = BottomRowY();
    std::vector<Ref<StreakMoneyTierView>> rows = PileIntroRowsAtBottom(pile);
    co_await LiftIntroPile(rows, bottomY);
    co_await Seconds(CascadeIntroPile(rows, bottomY, false) + 1);

    // The sweep and the checkpoints below both go from the smallest prize up, whatever order the
    // pile was built in.
    std::ranges::stable_sort(rows, {}, &StreakMoneyTierView::Money);
    winStreak->PlayWinStreakTutorialDemo();
    for (const Ref<StreakMoneyTierView>& row : rows) {
        row->fadeDuration = greenFadeDur;
        row->SetCurrent(false, true);
        row->SetIdle(false);
        co_await Seconds(0.1f);
    }
    const PlayModeConfig* mode = HZConfig::Ins()->GetPlayModeConfig(winStreak->PlayModeId());
    const std::vector<float> starts = mode ? mode->winStreakCheckpointStartTimes : std::vector<float>{};
    const float finish = mode ? mode->winStreakStepFinishTime : 0;
    // The sweep has already used 0.1 s a row, which is taken off the wait. With 10 rows and a
    // finish time of 4, the sweep lasts 1 s and this waits 2.5 s more. A sweep longer than the
    // line gives 0, not a negative wait.
    co_await Seconds(std::max(0.0f, finish - 0.5f - 0.1f * static_cast<float>(rows.size())));
    if (!starts.empty()) co_await Seconds(std::max(0.0f, starts[0] - finish));

    // A checkpoint with no start time of its own, or no sound, is lit without them.
    size_t k = 0;
    for (const Ref<StreakMoneyTierView>& row : rows) {
        if (!row->IsSpecialTier()) continue;
        if (k < starts.size()) {
            // Start times count from the beginning of the line, so the wait is the gap to the
            // previous one, less the 0.2 s its highlight took. Starts of 5 and 8 wait 2.8 s before
            // the second checkpoint; the first compares with itself and doesn't wait.
            const float t = starts[k];
            const float p = starts[k > 0 ? k - 1 : 0];
            if (t - p > 0.01f) co_await Seconds(t - p - 0.2f);
        }
        row->fadeDuration = 0.2f;
        row->SetHighlight(false);
        if (k < checkpointTutorialSfxs.size()) SoundManager::RepeatSound(checkpointTutorialSfxs[k]);
        co_await Seconds(0.2f);
        row->fadeDuration = 2;
        row->SetIdle(false);
        ++k;
    }
    co_await Seconds(0.5f);

    // The flag is shared because the callback may run at once or much later, even after this
    // coroutine has been stopped. The intro goes no further until it is set.
    auto spoken = std::make_shared<bool>(false);
    winStreak->PlayBoosterTutorialDemo([spoken] { *spoken = true; });
    PulseBoosters();
    while (!*spoken) co_await Seconds(0.1f);
    co_await Seconds(1);
    winStreak->PlayIntroTutorial();
    SetContainerActive(introTierContainer, false);
    winStreak->OnPopupShowAnimFinished();
}

void HZStreakPopup::PulseBoosters() {
    if (!boosterNode) return;
    const Tween sequence = Tween::Sequence(this);
    std::vector<std::pair<float, Ref<Node>>> due;
    for (const Ref<Node>& child : boosterNode->Children()) {
        const Ref<WinStreakBoosterUI> booster = child->Get<WinStreakBoosterUI>();
        if (!child->IsActive() || !booster) continue;
        const BoosterConfig* config = HZConfig::Ins()->GetBoosterConfig(booster->boosterType);
        // Only active children with a booster widget pulse. One without a config starts at 0,
        // together with the sequence.
        due.emplace_back(config ? config->tutorialSfxStartTime : 0, child);
    }
    // The sounds go in the order the pulses start.
    std::ranges::stable_sort(due, {}, &std::pair<float, Ref<Node>>::first);
    for (size_t i = 0; i < due.size(); ++i) {
        const auto& [at, child] = due[i];
        // Sounds are matched by start order, not by place in the row: if the first booster starts
        // at 1.2 and the second at 0.4, the second gets sound 0. The name is copied, as the
        // callback outlives this loop.
        const std::string sound = i < boosterTutorialSfxs.size() ? boosterTutorialSfxs[i] : std::string();
        sequence.Insert(at, Tween::Scale(child, 1.2f, 0.5f)
                                .OnStart(this,
                                         [sound] {
                                             if (!sound.empty()) SoundManager::RepeatSound(sound);
                                         })
                                .Then(Tween::Scale(child, 1, 0.5f)));
    }
}

// The rung just won lights up as the one in play and plays its effect, before its pulse.
void HZStreakPopup::LightWonRung(Feature::Streak::StreakMoneyTierView& row) {
    row.SetCurrent(false, true);
    row.PlayEffect();
}

// Up and back, each half overshooting a little.
Tween HZStreakPopup::PulseWonRung(Feature::Streak::StreakMoneyTierView& row) {
    const Ref<Node> node = &row.GetNode();
    return Tween::Sequence(this)
        .Then(Tween::Scale(node, 1.2f, 0.15f).Ease(Ease::OutBack))
        .Then(Tween::Scale(node, 1, 0.15f).Ease(Ease::OutBack));
}

Routine HZStreakPopup::PlayCompleteTier() {
    if (!winStreak) co_return;
    const int m = winStreak->MidStep();
    const bool atTop = m >= static_cast<int>(tierViews.size());
    // Set before the range check below, so the threshold works even when there is no row to
    // animate. The prize is read when it fires and carried into the delay, because winStreak may
    // be gone 5 seconds later.
    onAutoClaimThreshold = {this, [this, atTop] {
                                const int64_t prize = winStreak ? winStreak->GetCash(-1) : 0;
                                // Game time, as the mode's other popup delays.
                                Tween::Delay(this, 5, [this, prize, atTop] {
                                    CongratulationPopup::Show(prize, atTop);
                                    Hide();
                                }).Scaled();
                            }};
    if (m < 1 || m > static_cast<int>(tierViews.size())) co_return;
    // Steps count from 1 and rows from 0, so the rung just won is row m - 1. With m at 3, rows 0
    // and 1 are claimed, row 2 is the one won, and the money starts from step 2's amount to count
    // up to step 3's.
    SetCurrentMoneyText(m >= 2 ? winStreak->GetCash(m - 1) : 0);
    SoundManager::PlaySound("hz-clap");
    UIEventManager::OnReachWinStreakStep(winStreak->PlayModeId(), m);
    for (int i = 0; i < m - 1; ++i) tierViews[static_cast<size_t>(i)]->SetClaimed(true);
    currentTier = tierViews[static_cast<size_t>(m - 1)];
    currentTier->SetIdle(true);
    const Ref<HZGameplayUI> view = World::Find<HZGameplayUI>();
    const Ref<HZManager> manager = HZManager::Ins();
    const Ref<HZGameplay> game = manager ? manager->GameplayManager() : Ref<HZGameplay>();
    if (!atTop) {
        if (continueBtn) PopIn(*continueBtn);
        co_await Seconds(tierShowInterval);
        // A run resumed at this load has no rung of its own in the level to bring.
        if (view && !(game && game->IsContinueOldStreak()))
            co_await view->DoCompleteStreakTierAnimation(currentTier->GetNode().Position(), {});
        LightWonRung(*currentTier);
        co_await PulseWonRung(*currentTier);
        co_await Seconds(0.15f);
        currentTier->fadeDuration = 1;
        currentTier->SetClaimed(false);
        co_await Seconds(0.15f);
        // Row m exists here because atTop is false, so m is below the number of rows. It also
        // becomes currentTier, whose position OnWillHide hands to the gameplay view.
        tierViews[static_cast<size_t>(m)]->fadeDuration = 1;
        tierViews[static_cast<size_t>(m)]->SetCurrent(true, false);
        SetCurrentMoneyText(winStreak->GetCash(m), false);
        currentTier = tierViews[static_cast<size_t>(m)];
        co_await Seconds(autoProgressDelay);
        winStreak->OnPopupShowAnimFinished();
        co_return;
    }
    // At the top there is no next rung to wait for: the 5 second delay to the congratulation
    // starts now and runs alongside the animation below.
    onAutoClaimThreshold();
    co_await Seconds(tierShowInterval);
    if (view) co_await view->DoCompleteStreakTierAnimation(currentTier->GetNode().Position(), {});
    LightWonRung(*currentTier);
    co_await PulseWonRung(*currentTier);
    currentTier->SetClaimed(false);
    co_await Seconds(0.15f);
    SetCurrentMoneyText(winStreak->GetCash(m), false);
    co_await Seconds(autoProgressDelay);
}

Routine HZStreakPopup::PlayFailTier() {
    if (!winStreak) co_return;
    // The result follows a frame after the flow's last step.
    onAutoClaimThreshold = {this, [this] {
                                Tool::Ins()->CooldownByTick(1, [self = Ref<HZStreakPopup>(this)] {
                                    // The ladder may have been hidden during that tick, which
                                    // clears winStreak; then no result is shown.
                                    if (!self || !self->winStreak) return;
                                    const WinStreak* ladder = self->winStreak;
                                    const int64_t prize = ladder ? ladder->GetCash(-1) : 0;
                                    const bool top = ladder && ladder->MidStep() == ladder->Steps().Count();
                                    if (prize < 1) {
                                        LosePopup::Show([] {
                                            if (const Ref<HZManager> manager = HZManager::Ins()) manager->GoToMenu();
                                        });
                                    } else {
                                        CongratulationPopup::Show(prize, top);
                                    }
                                    self->Hide();
                                });
                            }};
    // The rungs below the prize are claimed, the prize's row above them waits; then the rows between the rung lost
    // and the prize flash down to it, and the money counts to the prize.
    const int m = winStreak->MidStep();
    const int count = static_cast<int>(tierViews.size());
    currentTier = m >= 1 && m < count ? tierViews[static_cast<size_t>(m)] : Ref<StreakMoneyTierView>();
    for (int i = 0; i < count && i <= m; ++i) {
        if (i == m)
            tierViews[static_cast<size_t>(i)]->SetIdle(true);
        else
            tierViews[static_cast<size_t>(i)]->SetClaimed(true);
    }
    if (const Ref<HZGameplayUI> view = World::Find<HZGameplayUI>()) view->HideMoneyTier();
    if (winStreak->Steps().GetStep(-1)) {
        const int64_t prize = winStreak->GetCash(-1);
        const auto kept = std::ranges::find_if(
            tierViews, [prize](const Ref<StreakMoneyTierView>& row) { return row && row->Money() == prize; });
        currentTier = kept == tierViews.end() ? Ref<StreakMoneyTierView>() : *kept;
        if (currentTier) {
            const int b = static_cast<int>(kept - tierViews.begin());
            // The flash runs down from the lost rung and stops above the prize's row. With m at 5
            // and the prize on row 2, rows 5, 4 and 3 take 0.3 s each before the money counts
            // down.
            for (int i = std::min(m, count - 1); i > b; --i) {
                const Ref<StreakMoneyTierView>& row = tierViews[static_cast<size_t>(i)];
                row->fadeDuration = 1;
                row->SetCurrent(false, true);
                row->SetIdle(false);
                co_await Seconds(0.3f);
            }
            co_await Seconds(0.6f);
            SetCurrentMoneyText(currentTier->Money(), false);
        }
    }
    co_await Seconds(2 + autoProgressDelay);
    onAutoClaimThreshold();
}

void HZStreakPopup::OnPlayBtnClicked() {
    // One start a showing, whichever button is pressed; OnShow resets the flag.
    if (std::exchange(started, true)) return;
    for (const Ref<Button>& button : {playBtn, continueBtn}) {
        if (button) button->SetInteractable(false);
    }
    // Set before Hide so that the closing finds it. It captures nothing of the popup and looks the
    // manager up when it runs.
    onHide = {App, [] {
                  if (const Ref<HZManager> manager = HZManager::Ins()) manager->GameplayManager()->LoadLevel();
              }};
    StopRoutines(this);
    Hide();
}

} // namespace HZ
