/*
 * Drives the ladder's rows through three coroutines: the intro, the climb after a win and the walk
 * down after a loss. The rung comes from StreakGameSession and the prizes from the table of
 * style.game. Showing the popup fits the panel, sets the money and starts the reminders;
 * RefreshTiers then matches the rows to the rung and sets currentTier, which the coroutines move
 * along. A climb ends at the continue button, or in AutoClaim on the last row, where a loss ends
 * too. Sequences given to TrackSequence are killed when the popup hides.
 */
#include "app/features/streak/StreakLadderPopup.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "app/features/streak/StreakTierView.h"
#include "app/shell/common/MoneyText.h"
#include "engine/core/async/Waits.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LineLayout.h"
#include "framework/core/playerdata/widgets/UICurrency.h"

namespace Feature::Streak {

namespace {

int Rung() {
    return StreakGameSession::currentStreak;
}

} // namespace

// The whole remainder must parse, or the result is 0. With the prefix "$", "$1,250" reads as 1250
// when grouped; otherwise parsing stops at the comma and gives 0.
int64_t StreakLadderPopup::ReadMoney(std::string_view text, std::string_view prefix, bool grouped) {
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    std::string digits;
    for (const char c : text) {
        if (!grouped || c != ',') digits += c;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

std::span<const StreakPrizeData> StreakLadderPopup::LadderPrizes() const {
    // Looked up under style.game, while StreakGameSession::Prizes uses the active mode. The two
    // agree only while that mode is this ladder's own.
    return StreakConfig::Ins()->GetPrizes(style.game, StreakGameSession::selectedMode);
}

const StreakTierData* StreakLadderPopup::LadderTier() const {
    return StreakConfig::Ins()->GetTier(style.game, StreakGameSession::selectedMode);
}

std::string StreakLadderPopup::LadderMoneyText(int64_t money) const {
    return std::string(style.moneyPrefix) + GroupThousands(money);
}

void StreakLadderPopup::Describe(Fields& f) {
    StreakPopup::Describe(f);
    f.Optional("popupRect", popupRect);
    f.Optional("frameRect", frameRect);
    f.Optional("ladderRect", ladderRect);
    f.Optional("topBar", topBar);
    f.Optional("boosterNode", boosterNode);
    f.Optional("currentMoneyText", currentMoneyText);
    f.Optional("boosterRects", boosterRects);
    f.Optional(style.playButtonField, ladderPlayButton);
    f.Optional("greenFadeDur", greenFadeDur);
    f.Optional("waitTimeInterval", waitTimeInterval);
}

void StreakLadderPopup::OnShow() {
    StreakPopup::OnShow();
    // Kept at zero scale until PlayTierIntroOnce pops it in.
    if (ladderPlayButton) ladderPlayButton->GetNode().SetLocalScale(0);
    // Before the ladder's own size is set, so that the panel's first fit takes the places as drawn.
    FitFrame();
    FixPopupSize();
    CheckShowBoosterNode();
    CheckShowCurrentTier();
    CheckPlayWaitTime();
    PlayLadderMusic();
}

void StreakLadderPopup::OnWillHide() {
    StreakPopup::OnWillHide();
    checkWaitCoroutine.Stop();
    KillAllSequences();
    // currentTier is the row last reached, so a ladder closed midway still leaves the level's tier
    // over the right row.
    if (currentTier) MoveLevelTier(currentTier->GetNode());
}

void StreakLadderPopup::FixPopupSize() {
    if (!popupRect || !tierVerticalLayoutGroup || tierHeight <= 0) return;
    const auto n = static_cast<float>(LadderPrizes().size());
    const float bottom = tierVerticalLayoutGroup->GetPadding().bottom;
    // Rows, the gaps between them and the padding at both ends: 10 rows of 80 with spacing 5 and
    // padding 20 give 800 + 45 + 40 = 885. The max keeps an empty ladder from counting -1 gaps.
    const float height = tierHeight * n + tierVerticalLayoutGroup->Spacing() * std::max(n - 1, 0.0f) + 2 * bottom;
    popupRect->SetSizeDelta({popupRect->SizeDelta().x, height});
}

void StreakLadderPopup::FitFrame() {
    if (!frameRect || !ladderRect || !tierVerticalLayoutGroup || tierHeight <= 0) return;
    const auto n = static_cast<float>(LadderPrizes().size());
    if (n < 1) return;
    const float bottom = tierVerticalLayoutGroup->GetPadding().bottom;
    const float rows = tierHeight * n + tierVerticalLayoutGroup->Spacing() * (n - 1) + 2 * bottom;
    frame.Fit(*frameRect, *ladderRect, rows, topBar);
}

void StreakLadderPopup::CheckShowBoosterNode() {
    if (boosterNode && !boosterNode->IsActiveSelf()) boosterNode->SetActive(true);
    for (const Ref<Node>& icon : boosterRects) {
        if (!icon) continue;
        // The intro's pulse may have been cut off while the icon was enlarged. It is killed before
        // the scale is reset, or it could write over the reset.
        Tween::Kill(*icon);
        icon->SetLocalScale(1);
    }
}

void StreakLadderPopup::CheckShowCurrentTier() {
    const std::span<const StreakPrizeData> prizes = LadderPrizes();
    // The money won so far is the prize under the rung being played: prizes[2] at rung 3, and 0 at
    // rung 0.
    const int below = Rung() - 1;
    SetCurrentMoneyText(below >= 0 && below < static_cast<int>(prizes.size()) ? prizes[below].money : 0, true);
}

void StreakLadderPopup::MoveLevelTier(const Node& row) {
    if (StreakTierView* tier = LevelTier()) tier->SetMoneyTierPosition(tier->PlaceOver(row));
}

Tween StreakLadderPopup::ClimbLevelTier(const Node& row) {
    StreakTierView* tier = LevelTier();
    // An empty sequence, so that the caller can await the result either way.
    if (!tier) return Tween::Sequence(this);
    return tier->DoCompleteStreakTierAnimation(row, {});
}

void StreakLadderPopup::CheckPlayWaitTime() {
    // Restarts the wait from zero and keeps two reminder loops from running at once.
    checkWaitCoroutine.Stop();
    checkWaitCoroutine = StartRoutine(this, CheckWaitTime());
}

// Has no end of its own and runs until checkWaitCoroutine is stopped. The failed state is tested
// on each pass, so it silences the line without ending the loop.
Routine StreakLadderPopup::CheckWaitTime() {
    co_await Seconds(isCompleteTier ? 25.0f : 45.0f);
    while (true) {
        if (!isFailTier) Say(Line::WaitPlay, 0);
        co_await Seconds(waitTimeInterval);
    }
}

void StreakLadderPopup::SetCurrentMoneyText(int64_t newValue, bool instant) {
    // An earlier count has to stop first, or its next step would write over the new text.
    moneyTween.Kill();
    if (!currentMoneyText) return;
    if (instant) {
        currentMoneyText->SetText(LadderMoneyText(newValue));
        return;
    }
    // Starting from the label's text lets a change that arrives in the middle of a count go on
    // from the amount on screen.
    const int64_t shown = ReadMoney(currentMoneyText->Text(), style.moneyPrefix, style.readGrouped);
    // The cast below cuts off the fraction, so 99.6 shows as 99 without the lift and as 100 with
    // it.
    const float lift = style.roundCount ? 0.5f : 0.0f;
    moneyTween =
        Tween::Float(this, static_cast<float>(shown), static_cast<float>(newValue), 0.5f, [this, lift](float value) {
            currentMoneyText->SetText(LadderMoneyText(static_cast<int64_t>(value + lift)));
        }).Ease(Ease::OutCubic);
}

const Tween& StreakLadderPopup::TrackSequence(Tween sequence) {
    // The returned reference points into the vector, so it holds only until the next TrackSequence
    // or KillAllSequences.
    sequences.push_back(std::move(sequence));
    return sequences.back();
}

void StreakLadderPopup::KillAllSequences() {
    for (Tween& sequence : sequences) sequence.Kill();
    sequences.clear();
}

void StreakLadderPopup::RefreshTiers(bool showCurrent, bool showAllIdle) {
    const std::span<const StreakPrizeData> prizes = LadderPrizes();
    SetContainerActive(introTierContainer, false);
    SetContainerActive(tierContainer, true);
    // From here on tierViews and prizes are meant to match one to one, which the loop relies on
    // when it reads prizes[i].
    if (prizes.size() != tierViews.size()) RebuildTierViews(static_cast<int>(prizes.size()), tierContainer);
    const int rung = Rung();
    for (size_t i = 0; i < tierViews.size(); ++i) {
        const Ref<StreakMoneyTierView>& row = tierViews[i];
        row->SetMoney(prizes[i].money, prizes[i].isHighlighted);
        // All-idle gives way once a level is won or lost, since those ladders need the claimed
        // rows and currentTier set below.
        if (showAllIdle && !isCompleteTier && !isFailTier) {
            row->SetIdle(true);
            continue;
        }
        row->UpdateCustomSprites();
        const int index = static_cast<int>(i);
        // At rung 2, rows 0 and 1 are claimed, row 2 is current and the rest are idle.
        if (index < rung) {
            row->SetClaimed(false);
        } else if (index == rung) {
            currentTier = row;
            if (showCurrent) row->SetCurrent(true, false);
        } else {
            row->SetIdle(false);
        }
    }
}

Routine StreakLadderPopup::PlayTierIntroOnce() {
    co_await Seconds(0.5f);
    // Comes before the early return below, so the button appears even when there are no rows to
    // animate.
    if (ladderPlayButton) PopIn(*ladderPlayButton);
    StartIntroClip(LadderTier());
    const std::span<const StreakPrizeData> prizes = LadderPrizes();
    if (prizes.empty() || !introTierContainer || !tierPrefab) co_return;
    SetContainerActive(tierContainer, false);
    SetContainerActive(introTierContainer, true);
    ClearContainer(introTierContainer);
    if (style.padIntroFromLayout && tierVerticalLayoutGroup)
        introPadding = tierVerticalLayoutGroup->GetPadding().bottom;

    std::vector<IntroRung> rungs;
    for (const StreakPrizeData& prize : prizes) rungs.push_back({prize.money, prize.isHighlighted});
    const float bottomY = BottomRowY();
    std::vector<Ref<StreakMoneyTierView>> rows = PileIntroRowsAtBottom(rungs);
    for (const Ref<StreakMoneyTierView>& row : rows) {
        Node& node = row->GetNode();
        // With one anchor and pivot for all rows, the anchored y alone places them, and the lift
        // and the cascade can both start from bottomY.
        node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        node.SetPivot(Vec2(0.5f));
        node.SetAnchoredPosition({0, bottomY});
    }
    Say(Line::TierIntroMusic, 0);

    co_await TrackSequence(LiftIntroPile(rows, bottomY));
    co_await Seconds(CascadeIntroPile(rows, bottomY, style.unscaledCascadeFade));

    // The sweep and the announcements run from the smallest prize up, whatever order the pile was
    // built in.
    std::ranges::stable_sort(rows, {}, &StreakMoneyTierView::Money);
    while (!IntroClipDone()) co_await NextFrame();
    co_await Seconds(0.2f);
    // Waits for the tier's clip to play out, so that the two do not overlap.
    Say(Line::IntroRule, 0);
    co_await Seconds(0.5f);

    for (const Ref<StreakMoneyTierView>& row : rows) {
        // Rows start 0.1 s apart, far less than the default greenFadeDur of 1, so their fades
        // overlap into one sweep.
        row->fadeDuration = greenFadeDur;
        row->SetCurrent(false, true);
        row->SetIdle(false);
        co_await Seconds(0.1f);
    }
    co_await Seconds(3.8f);

    int point = 1;
    for (const Ref<StreakMoneyTierView>& row : rows) {
        if (!row->IsSpecialTier()) continue;
        row->fadeDuration = 0.2f;
        // Only special rows advance the number: with special rows at indexes 4 and 9, they are
        // announced as 1 and 2.
        Say(Line::Point, point++);
        row->SetHighlight(false);
        co_await Seconds(0.2f);
        row->fadeDuration = 2;
        row->SetIdle(false);
        co_await Seconds(0.5f);
    }
    co_await Seconds(1);

    Say(Line::BoosterRule, 0);
    // Shared by the callbacks of all the icons, which run one after another and need a single
    // running number. A missing icon uses none up.
    auto item = std::make_shared<int>(1);
    Tween pulses = Tween::Sequence(this).ThenWait(2);
    for (const Ref<Node>& icon : boosterRects) {
        if (!icon) continue;
        Tween::Kill(*icon);
        pulses.Then(Tween::Scale(*icon, 1.1f, 0.15f).Ease(Ease::OutBack))
            .ThenCall(this, [this, item] { Say(Line::Item, (*item)++); })
            .Then(Tween::Scale(*icon, 1, 0.15f).Ease(Ease::OutBack))
            .ThenWait(0.8f);
    }
    TrackSequence(pulses);
    // The pulses play alongside and are not awaited, so this has to cover them: 2 s of lead-in and
    // 1.1 s an icon. The default of 11 fits eight icons, 2 + 8 * 1.1 = 10.8.
    co_await Seconds(style.boosterSeconds);

    Say(Line::ChallengeIntro, 0);
    co_await Seconds(1);
    SetContainerActive(introTierContainer, false);
}

Routine StreakLadderPopup::PlayCompleteTier() {
    const std::span<const StreakPrizeData> prizes = LadderPrizes();
    const int rung = std::max(Rung(), 0);
    // A rung past the ladder has no row to climb from: it only settles.
    if (static_cast<size_t>(rung) >= tierViews.size() || static_cast<size_t>(rung) >= prizes.size()) {
        AutoClaim();
        co_return;
    }
    const auto s = static_cast<size_t>(rung);
    currentTier = tierViews[s];
    const Ref<StreakMoneyTierView> next = s + 1 < tierViews.size() ? tierViews[s + 1] : nullptr;
    // Set back to the amount before this win, so that the later call has something to count up
    // from.
    SetCurrentMoneyText(s > 0 ? prizes[s - 1].money : 0, true);
    if (prizes[s].completeAudioClip) PlayCompleteClip(prizes[s].completeAudioClip);
    for (size_t k = 0; k < s; ++k) tierViews[k]->SetClaimed(true);
    currentTier->SetIdle(true);
    co_await Seconds(tierShowInterval);

    const bool view = LevelTier() != nullptr;
    // The climb is awaited on the last row or outside the main view. Otherwise the tier is only
    // moved, below or when the popup hides.
    if (view && (!next || !InMainView())) co_await ClimbLevelTier(currentTier->GetNode());
    const Ref<StreakMoneyTierView> won = currentTier;
    won->SetCurrent(false, true);
    Tween punch = Tween::Sequence(this)
                      .ThenCall(this, [won] { won->PlayEffect(); })
                      .Then(Tween::Scale(won, 1.2f, 0.15f).Ease(Ease::OutBack))
                      .Then(Tween::Scale(won, 1, 0.15f).Ease(Ease::OutBack));
    co_await TrackSequence(punch);

    // Nothing is left to climb, so the prize is claimed without waiting for the continue button.
    if (!next) {
        won->SetClaimed(false);
        co_await Seconds(1 + autoProgressDelay);
        AutoClaim();
        co_return;
    }
    co_await Seconds(0.15f);
    won->fadeDuration = 1;
    won->SetClaimed(false);
    co_await Seconds(0.15f);
    next->fadeDuration = 1;
    next->SetCurrent(true, false);
    SetCurrentMoneyText(prizes[s].money, false);
    currentTier = next;
    // With moveLevelTierOnClimb off, the tier catches up in OnWillHide, which reads the
    // currentTier set just above.
    if (view && style.moveLevelTierOnClimb) MoveLevelTier(next->GetNode());
    co_await Seconds(autoProgressDelay);
    if (continueButton) PopIn(*continueButton);
}

Routine StreakLadderPopup::PlayFailTier() {
    const int rung = std::max(Rung(), 0);
    const size_t count = tierViews.size();
    // Empty at rung 0, where nothing was climbed, and for a rung past the last row.
    currentTier = rung >= 1 && static_cast<size_t>(rung) < count ? tierViews[static_cast<size_t>(rung)]
                                                                 : Ref<StreakMoneyTierView>();
    for (size_t k = 0; k < count && k <= static_cast<size_t>(rung); ++k) {
        if (k == static_cast<size_t>(rung)) {
            tierViews[k]->SetIdle(true);
        } else {
            tierViews[k]->SetClaimed(true);
        }
    }
    if (StreakTierView* tier = LevelTier()) tier->HideMoneyTier();
    // Null at rung 0: the walk and the money change are skipped, but the fail line and the claim
    // still follow.
    if (const StreakPrizeData* threshold = StreakGameSession::GetCurrentThreshold(false)) {
        // Matched by amount and not by index, so of two rows with equal money the first one is
        // taken.
        const auto found = std::ranges::find_if(
            tierViews, [threshold](const Ref<StreakMoneyTierView>& row) { return row->Money() == threshold->money; });
        const bool walked = found != tierViews.end();
        if (walked) {
            currentTier = *found;
            const int b = static_cast<int>(found - tierViews.begin());
            // Stops just above the safe row: a loss at rung 7 with the safe row at 4 fades rows 7,
            // 6 and 5. The min keeps the start inside tierViews when the rung is past the last
            // row.
            for (int i = std::min(rung, static_cast<int>(count) - 1); i > b; --i) {
                const Ref<StreakMoneyTierView>& row = tierViews[static_cast<size_t>(i)];
                row->fadeDuration = 1;
                row->SetCurrent(false, true);
                row->SetIdle(false);
                co_await Seconds(0.3f);
            }
        }
        // Without a match, currentTier is still the lost row or empty; moneyOnlyFromSafeRow then
        // leaves the label as it is.
        if (walked || !style.moneyOnlyFromSafeRow) {
            co_await Seconds(0.6f);
            if (currentTier) SetCurrentMoneyText(currentTier->Money(), false);
        }
    }
    Say(Line::Fail, 0);
    co_await Seconds(2 + autoProgressDelay);
    AutoClaim();
}

void StreakLadderPopup::AutoClaim() {
    if (onAutoClaimThreshold) {
        // Called through a copy, so that the callback outlives the member if claiming closes the
        // popup and clears it.
        const Callback<> claim = onAutoClaimThreshold;
        claim();
        return;
    }
    // With no automatic claim set, the player claims by hand, so the cash display and the claim
    // button are brought up.
    if (uiCash) uiCash->SetActive(true);
    if (claimButton) PopIn(*claimButton);
}

} // namespace Feature::Streak
