#include "games/tilematch/streak/MatchStreakPopup.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "app/shell/common/MoneyText.h"
#include "engine/core/async/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LineLayout.h"
#include "framework/core/playerdata/widgets/UICurrency.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/streak/StreakAudioController.h"
#include "games/tilematch/streak/StreakViewController.h"

namespace Match3 {
REGISTER_CLASS(Match3StreakPopup);
}

namespace Ziriz2 {
REGISTER_CLASS(MatchStreakPopup);
}

namespace tilematch::streak {

using Feature::Streak::StreakConfig;
using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakMoneyTierView;
using Feature::Streak::StreakPrizeData;

namespace {

constexpr std::string_view MoneyPrefix = "$";

std::span<const StreakPrizeData> Prizes(const ShellMode& mode) {
    return StreakConfig::Ins()->GetPrizes(mode.gameMode, StreakGameSession::selectedMode);
}

int Rung() {
    return StreakGameSession::currentStreak;
}

} // namespace

void MatchLadderPopup::Describe(Fields& f) {
    StreakPopup::Describe(f);
    f.Optional("popupRect", popupRect);
    f.Optional("boosterNode", boosterNode);
    f.Optional("currentMoneyText", currentMoneyText);
    f.Optional("boosterRects", boosterRects);
    f.Optional("matchPlayButton", matchPlayButton);
    f.Optional("greenFadeDur", greenFadeDur);
    f.Optional("waitTimeInterval", waitTimeInterval);
}

StreakTierView* MatchLadderPopup::LevelTier() const {
    if (mode.fork != Fork::Triple) return nullptr;
    return Match3::StreakViewController::Ins().Get();
}

void MatchLadderPopup::OnShow() {
    StreakPopup::OnShow();
    if (matchPlayButton) matchPlayButton->GetNode().SetLocalScale(0);
    FixPopupSize();
    CheckShowBoosterNode();
    CheckShowCurrentTier();
    CheckPlayWaitTime();
    shell::SoundsOf(mode).PlayStreakBGMusic();
}

void MatchLadderPopup::OnWillHide() {
    StreakPopup::OnWillHide();
    checkWaitCoroutine.Stop();
    KillAllSequences();
    if (currentTier) {
        if (StreakTierView* view = LevelTier()) view->SetMoneyTierPosition(currentTier->GetNode().Position());
    }
}

void MatchLadderPopup::FixPopupSize() {
    if (!popupRect || !tierVerticalLayoutGroup || tierHeight <= 0) return;
    const auto n = static_cast<float>(Prizes(mode).size());
    const float bottom = tierVerticalLayoutGroup->GetPadding().bottom;
    const float height = tierHeight * n + tierVerticalLayoutGroup->Spacing() * std::max(n - 1, 0.0f) + 2 * bottom;
    popupRect->SetSizeDelta({popupRect->SizeDelta().x, height});
}

void MatchLadderPopup::CheckShowBoosterNode() {
    if (boosterNode && !boosterNode->IsActiveSelf()) boosterNode->SetActive(true);
    for (const Ref<Node>& icon : boosterRects) {
        if (!icon) continue;
        Tween::Kill(*icon);
        icon->SetLocalScale(1);
    }
}

void MatchLadderPopup::CheckShowCurrentTier() {
    const std::span<const StreakPrizeData> prizes = Prizes(mode);
    const int below = Rung() - 1;
    SetCurrentMoneyText(below >= 0 && below < static_cast<int>(prizes.size()) ? prizes[below].money : 0, true);
}

void MatchLadderPopup::CheckPlayWaitTime() {
    checkWaitCoroutine.Stop();
    checkWaitCoroutine = StartRoutine(this, CheckWaitTime());
}

Routine MatchLadderPopup::CheckWaitTime() {
    co_await Seconds(isCompleteTier ? 25.0f : 45.0f);
    while (true) {
        if (!isFailTier) AudioOf(mode).PlayWaitPlay();
        co_await Seconds(waitTimeInterval);
    }
}

int64_t MatchLadderPopup::ReadBack(std::string_view text) {
    if (text.starts_with(MoneyPrefix)) text.remove_prefix(MoneyPrefix.size());
    std::string digits;
    for (const char c : text) {
        if (c != ',') digits += c;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

void MatchLadderPopup::SetCurrentMoneyText(int64_t newValue, bool instant) {
    moneyTween.Kill();
    if (!currentMoneyText) return;
    if (instant) {
        currentMoneyText->SetText(MoneyText(newValue));
        return;
    }
    const int64_t shown = ReadBack(currentMoneyText->Text());
    moneyTween = Tween::Float(this, static_cast<float>(shown), static_cast<float>(newValue), 0.5f, [this](float value) {
                     currentMoneyText->SetText(MoneyText(static_cast<int64_t>(value + 0.5f)));
                 }).Ease(Ease::OutCubic);
}

const Tween& MatchLadderPopup::TrackSequence(Tween sequence) {
    sequences.push_back(std::move(sequence));
    return sequences.back();
}

void MatchLadderPopup::KillAllSequences() {
    for (Tween& sequence : sequences) sequence.Kill();
    sequences.clear();
}

void MatchLadderPopup::RefreshTiers(bool showCurrent, bool showAllIdle) {
    const std::span<const StreakPrizeData> prizes = Prizes(mode);
    SetContainerActive(introTierContainer, false);
    SetContainerActive(tierContainer, true);
    if (prizes.size() != tierViews.size()) RebuildTierViews(static_cast<int>(prizes.size()), tierContainer);
    const int rung = Rung();
    for (size_t i = 0; i < tierViews.size(); ++i) {
        const Ref<StreakMoneyTierView>& row = tierViews[i];
        row->SetMoney(prizes[i].money, prizes[i].isHighlighted);
        if (showAllIdle && !isCompleteTier && !isFailTier) {
            row->SetIdle(true);
            continue;
        }
        row->UpdateCustomSprites();
        const int index = static_cast<int>(i);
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

Routine MatchLadderPopup::PlayTierIntroOnce() {
    co_await Seconds(0.5f);
    if (matchPlayButton) PopIn(*matchPlayButton);
    const Feature::Streak::StreakTierData* tier =
        StreakConfig::Ins()->GetTier(mode.gameMode, StreakGameSession::selectedMode);
    float clipEnds = Time::Now();
    if (tier && tier->introAudioClip) {
        shell::SoundsOf(mode).PlayAudioClipOneShot(tier->introAudioClip, "streak_intro");
        clipEnds += tier->introAudioClip.Seconds();
    }
    const std::span<const StreakPrizeData> prizes = Prizes(mode);
    if (prizes.empty() || !introTierContainer || !tierPrefab) co_return;
    SetContainerActive(tierContainer, false);
    SetContainerActive(introTierContainer, true);
    ClearContainer(introTierContainer);

    // The triple mode's pile stands on the layout's own bottom padding.
    if (mode.fork == Fork::Triple && tierVerticalLayoutGroup) {
        introPadding = tierVerticalLayoutGroup->GetPadding().bottom;
    }
    std::vector<IntroRung> rungs;
    for (const StreakPrizeData& prize : prizes) rungs.push_back({prize.money, prize.isHighlighted});
    const float bottomY = BottomRowY();
    std::vector<Ref<StreakMoneyTierView>> rows = PileIntroRowsAtBottom(rungs);
    for (const Ref<StreakMoneyTierView>& row : rows) {
        Node& node = row->GetNode();
        node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        node.SetPivot(Vec2(0.5f));
        node.SetAnchoredPosition({0, bottomY});
    }
    StreakAudio& voice = AudioOf(mode);
    voice.PlayTierIntroMusic();

    co_await TrackSequence(LiftIntroPile(rows, bottomY));
    co_await Seconds(CascadeIntroPile(rows, bottomY, false));

    std::ranges::stable_sort(rows, {}, &StreakMoneyTierView::Money);
    while (Time::Now() < clipEnds) co_await NextFrame();
    co_await Seconds(0.2f);
    voice.PlayIntroRule();
    co_await Seconds(0.5f);

    for (const Ref<StreakMoneyTierView>& row : rows) {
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
        voice.PlayPoint(point++);
        row->SetHighlight(false);
        co_await Seconds(0.2f);
        row->fadeDuration = 2;
        row->SetIdle(false);
        co_await Seconds(0.5f);
    }
    co_await Seconds(1);

    voice.PlayBoosterRule();
    auto item = std::make_shared<int>(1);
    Tween pulses = Tween::Sequence(this).ThenWait(2);
    for (const Ref<Node>& icon : boosterRects) {
        if (!icon) continue;
        Tween::Kill(*icon);
        pulses.Then(Tween::Scale(*icon, 1.1f, 0.15f).Ease(Ease::OutBack))
            .ThenCall(this, [this, item] { AudioOf(mode).PlayItem((*item)++); })
            .Then(Tween::Scale(*icon, 1, 0.15f).Ease(Ease::OutBack))
            .ThenWait(0.8f);
    }
    TrackSequence(pulses);
    co_await Seconds(mode.fork == Fork::Triple ? 11.0f : 9.0f);

    voice.PlayChallengeIntro();
    co_await Seconds(1);
    SetContainerActive(introTierContainer, false);
}

Routine MatchLadderPopup::PlayCompleteTier() {
    const std::span<const StreakPrizeData> prizes = Prizes(mode);
    const int rung = std::max(Rung(), 0);
    // A rung past the ladder has no row to climb from: it only settles.
    if (static_cast<size_t>(rung) >= tierViews.size() || static_cast<size_t>(rung) >= prizes.size()) {
        AutoClaim();
        co_return;
    }
    const auto s = static_cast<size_t>(rung);
    currentTier = tierViews[s];
    const Ref<StreakMoneyTierView> next = s + 1 < tierViews.size() ? tierViews[s + 1] : nullptr;
    SetCurrentMoneyText(s > 0 ? prizes[s - 1].money : 0, true);
    if (prizes[s].completeAudioClip) shell::SoundsOf(mode).PlayAudioClipOneShot(prizes[s].completeAudioClip, "streak");
    for (size_t k = 0; k < s; ++k) tierViews[k]->SetClaimed(true);
    currentTier->SetIdle(true);
    co_await Seconds(tierShowInterval);

    StreakTierView* view = LevelTier();
    if (view && (!next || !shell::Home::IsInMain(mode))) {
        co_await view->DoCompleteStreakTierAnimation(currentTier->GetNode().Position(), {});
    }
    const Ref<StreakMoneyTierView> won = currentTier;
    won->SetCurrent(false, true);
    Tween punch = Tween::Sequence(this)
                      .ThenCall(this, [won] { won->PlayEffect(); })
                      .Then(Tween::Scale(won, 1.2f, 0.15f).Ease(Ease::OutBack))
                      .Then(Tween::Scale(won, 1, 0.15f).Ease(Ease::OutBack));
    co_await TrackSequence(punch);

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
    if (view) view->SetMoneyTierPosition(next->GetNode().Position());
    co_await Seconds(autoProgressDelay);
    if (continueButton) PopIn(*continueButton);
}

Routine MatchLadderPopup::PlayFailTier() {
    const int rung = std::max(Rung(), 0);
    const size_t count = tierViews.size();
    currentTier = rung >= 1 && static_cast<size_t>(rung) < count ? tierViews[static_cast<size_t>(rung)]
                                                                 : Ref<StreakMoneyTierView>();
    for (size_t k = 0; k < count && k <= static_cast<size_t>(rung); ++k) {
        if (k == static_cast<size_t>(rung)) {
            tierViews[k]->SetIdle(true);
        } else {
            tierViews[k]->SetClaimed(true);
        }
    }
    if (StreakTierView* view = LevelTier()) view->HideMoneyTier();
    if (const StreakPrizeData* threshold = StreakGameSession::GetCurrentThreshold(false)) {
        const auto found = std::ranges::find_if(
            tierViews, [threshold](const Ref<StreakMoneyTierView>& row) { return row->Money() == threshold->money; });
        if (found != tierViews.end()) {
            currentTier = *found;
            const int b = static_cast<int>(found - tierViews.begin());
            for (int i = std::min(rung, static_cast<int>(count) - 1); i > b; --i) {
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
    AudioOf(mode).PlayFail();
    co_await Seconds(2 + autoProgressDelay);
    AutoClaim();
}

void MatchLadderPopup::AutoClaim() {
    if (onAutoClaimThreshold) {
        const Callback<> claim = onAutoClaimThreshold;
        claim();
        return;
    }
    if (uiCash) uiCash->SetActive(true);
    if (claimButton) PopIn(*claimButton);
}

} // namespace tilematch::streak
