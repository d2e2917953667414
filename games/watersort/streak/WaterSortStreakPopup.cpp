#include "games/watersort/streak/WaterSortStreakPopup.h"

#include <algorithm>
#include <charconv>

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "app/shell/common/MoneyText.h"
#include "engine/core/async/Waits.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LineLayout.h"
#include "framework/core/playerdata/widgets/UICurrency.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/screens/MainView.h"
#include "games/watersort/sound/StreakAudioController.h"
#include "games/watersort/sound/WaterSortSound.h"
#include "games/watersort/streak/StreakViewController.h"

namespace CoreKavo {

REGISTER_CLASS(WaterSortStreakPopup);

using Feature::Streak::StreakConfig;
using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakMoneyTierView;
using Feature::Streak::StreakPrizeData;

namespace {

constexpr std::string_view MoneyPrefix = "<sprite name=money> $";

std::span<const StreakPrizeData> Prizes() {
    return StreakConfig::Ins()->GetPrizes(GameModeEnum::WaterSort, StreakGameSession::selectedMode);
}

const Feature::Streak::StreakTierData* Tier() {
    return StreakConfig::Ins()->GetTier(GameModeEnum::WaterSort, StreakGameSession::selectedMode);
}

int Rung() {
    return StreakGameSession::currentStreak;
}

} // namespace

void WaterSortStreakPopup::Describe(Fields& f) {
    StreakPopup::Describe(f);
    f.Optional("popupRect", popupRect);
    f.Optional("boosterNode", boosterNode);
    f.Optional("currentMoneyText", currentMoneyText);
    f.Optional("boosterRects", boosterRects);
    f.Optional("customPlayButton", customPlayButton);
    f.Optional("greenFadeDur", greenFadeDur);
    f.Optional("waitTimeInterval", waitTimeInterval);
    f.Action("OnPlayClick", &WaterSortStreakPopup::OnPlayClick);
}

namespace {

// Outside the mode's own scene (the app's ladder workbench opens this popup too) there is no board to play: the
// app's own flows run instead.
bool InModeScene() {
    return WaterSortManager::Ins() != nullptr;
}

} // namespace

void WaterSortStreakPopup::OnPlayClick() {
    if (WaterSortManager* manager = WaterSortManager::Ins()) return manager->OnPlayButtonClick();
    OnContinueClick();
}

void WaterSortStreakPopup::OnShow() {
    StreakPopup::OnShow();
    if (customPlayButton) customPlayButton->GetNode().SetLocalScale(0);
    FixPopupSize();
    CheckShowBoosterNode();
    CheckShowCurrentTier();
    CheckPlayWaitTime();
    WaterSortSound::PlayStreakBGMusic();
}

void WaterSortStreakPopup::OnWillHide() {
    StreakPopup::OnWillHide();
    checkWaitCoroutine.Stop();
    KillAllSequences();
    if (currentTier) {
        if (const Ref<StreakViewController> view = StreakViewController::Ins()) {
            view->SetMoneyTierPosition(currentTier->GetNode().Position());
        }
    }
}

void WaterSortStreakPopup::FixPopupSize() {
    if (!popupRect || !tierVerticalLayoutGroup || tierHeight <= 0) return;
    const auto n = static_cast<float>(Prizes().size());
    const float bottom = tierVerticalLayoutGroup->GetPadding().bottom;
    const float height = tierHeight * n + tierVerticalLayoutGroup->Spacing() * std::max(n - 1, 0.0f) + 2 * bottom;
    popupRect->SetSizeDelta({popupRect->SizeDelta().x, height});
}

void WaterSortStreakPopup::CheckShowBoosterNode() {
    if (boosterNode && !boosterNode->IsActiveSelf()) boosterNode->SetActive(true);
    for (const Ref<Node>& icon : boosterRects) {
        if (!icon) continue;
        Tween::Kill(*icon);
        icon->SetLocalScale(1);
    }
}

void WaterSortStreakPopup::CheckShowCurrentTier() {
    const std::span<const StreakPrizeData> prizes = Prizes();
    const int below = Rung() - 1;
    SetCurrentMoneyText(below >= 0 && below < static_cast<int>(prizes.size()) ? prizes[below].money : 0, true);
}

void WaterSortStreakPopup::CheckPlayWaitTime() {
    checkWaitCoroutine.Stop();
    checkWaitCoroutine = StartRoutine(this, CheckWaitTime());
}

Routine WaterSortStreakPopup::CheckWaitTime() {
    co_await Seconds(isCompleteTier ? 25.0f : 45.0f);
    while (true) {
        if (!isFailTier) StreakAudioController::PlayWaitPlay();
        co_await Seconds(waitTimeInterval);
    }
}

int WaterSortStreakPopup::ReadBack(std::string_view text) {
    if (text.starts_with(MoneyPrefix)) text.remove_prefix(MoneyPrefix.size());
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void WaterSortStreakPopup::SetCurrentMoneyText(int newValue, bool instant) {
    moneyTween.Kill();
    if (!currentMoneyText) return;
    const int shown = ReadBack(currentMoneyText->Text());
    if (instant) {
        currentMoneyText->SetText(std::string(MoneyPrefix) + GroupThousands(newValue));
        return;
    }
    moneyTween = Tween::Float(this, static_cast<float>(shown), static_cast<float>(newValue), 0.5f, [this](float value) {
                     currentMoneyText->SetText(std::string(MoneyPrefix) + GroupThousands(static_cast<int64_t>(value)));
                 }).Ease(Ease::OutCubic);
}

const Tween& WaterSortStreakPopup::TrackSequence(Tween sequence) {
    sequences.push_back(std::move(sequence));
    return sequences.back();
}

void WaterSortStreakPopup::KillAllSequences() {
    for (Tween& sequence : sequences) sequence.Kill();
    sequences.clear();
}

void WaterSortStreakPopup::RefreshTiers(bool showCurrent, bool showAllIdle) {
    const std::span<const StreakPrizeData> prizes = Prizes();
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

Routine WaterSortStreakPopup::PlayTierIntroOnce() {
    if (!InModeScene()) {
        if (customPlayButton) PopIn(*customPlayButton);
        co_await StreakPopup::PlayTierIntroOnce();
        co_return;
    }
    co_await Seconds(0.5f);
    if (customPlayButton) PopIn(*customPlayButton);
    introClipDone = false;
    const Feature::Streak::StreakTierData* tier = Tier();
    if (tier && tier->introAudioClip) {
        WaterSortSound::PlayAudioClipOneShot(tier->introAudioClip, {this, [this] { introClipDone = true; }});
    } else {
        introClipDone = true;
    }
    const std::span<const StreakPrizeData> prizes = Prizes();
    if (prizes.empty() || !introTierContainer || !tierPrefab) co_return;
    SetContainerActive(tierContainer, false);
    SetContainerActive(introTierContainer, true);
    ClearContainer(introTierContainer);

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
    StreakAudioController::PlayTierIntroMusic();

    co_await TrackSequence(LiftIntroPile(rows, bottomY));
    co_await Seconds(CascadeIntroPile(rows, bottomY, true));

    std::ranges::stable_sort(rows, {}, &StreakMoneyTierView::Money);
    while (!introClipDone) co_await NextFrame();
    co_await Seconds(0.2f);
    StreakAudioController::PlayIntroRule();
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
        StreakAudioController::PlayPoint(point++);
        row->SetHighlight(false);
        co_await Seconds(0.2f);
        row->fadeDuration = 2;
        row->SetIdle(false);
        co_await Seconds(0.5f);
    }
    co_await Seconds(1);

    StreakAudioController::PlayBoosterRule();
    auto item = std::make_shared<int>(1);
    Tween pulses = Tween::Sequence(this).ThenWait(2);
    for (const Ref<Node>& icon : boosterRects) {
        if (!icon) continue;
        Tween::Kill(*icon);
        pulses.Then(Tween::Scale(*icon, 1.1f, 0.15f).Ease(Ease::OutBack))
            .ThenCall(this, [item] { StreakAudioController::PlayItem((*item)++); })
            .Then(Tween::Scale(*icon, 1, 0.15f).Ease(Ease::OutBack))
            .ThenWait(0.8f);
    }
    TrackSequence(pulses);
    co_await Seconds(11);

    StreakAudioController::PlayChallengeIntro();
    co_await Seconds(1);
    SetContainerActive(introTierContainer, false);
}

Routine WaterSortStreakPopup::PlayCompleteTier() {
    if (!InModeScene()) {
        co_await StreakPopup::PlayCompleteTier();
        co_return;
    }
    const std::span<const StreakPrizeData> prizes = Prizes();
    const int rung = std::max(Rung(), 0);
    if (static_cast<size_t>(rung) >= tierViews.size()) {
        AutoClaim();
        co_return;
    }
    currentTier = tierViews[static_cast<size_t>(rung)];
    const Ref<StreakMoneyTierView> next =
        static_cast<size_t>(rung) + 1 < tierViews.size() ? tierViews[static_cast<size_t>(rung) + 1] : nullptr;
    SetCurrentMoneyText(rung > 0 ? prizes[static_cast<size_t>(rung) - 1].money : 0, true);
    if (static_cast<size_t>(rung) < prizes.size() && prizes[static_cast<size_t>(rung)].completeAudioClip) {
        WaterSortSound::PlayAudioClipOneShot(prizes[static_cast<size_t>(rung)].completeAudioClip, Callback<>{});
    }
    for (int k = 0; k < rung; ++k) tierViews[static_cast<size_t>(k)]->SetClaimed(true);
    currentTier->SetIdle(true);
    co_await Seconds(tierShowInterval);

    const Ref<StreakViewController> view = StreakViewController::Ins();
    if (view && (!next || !MainView::IsInMain())) {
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
    SetCurrentMoneyText(prizes[static_cast<size_t>(rung)].money, false);
    currentTier = next;
    if (view) view->SetMoneyTierPosition(next->GetNode().Position());
    co_await Seconds(autoProgressDelay);
    if (continueButton) PopIn(*continueButton);
}

Routine WaterSortStreakPopup::PlayFailTier() {
    if (!InModeScene()) {
        co_await StreakPopup::PlayFailTier();
        co_return;
    }
    const int rung = std::max(Rung(), 0);
    currentTier = rung >= 1 && static_cast<size_t>(rung) < tierViews.size() ? tierViews[static_cast<size_t>(rung)]
                                                                            : Ref<StreakMoneyTierView>();
    for (size_t k = 0; k < tierViews.size() && k <= static_cast<size_t>(rung); ++k) {
        if (k == static_cast<size_t>(rung)) {
            tierViews[k]->SetIdle(true);
        } else {
            tierViews[k]->SetClaimed(true);
        }
    }
    if (const Ref<StreakViewController> view = StreakViewController::Ins()) view->HideMoneyTier();
    if (const StreakPrizeData* threshold = StreakGameSession::GetCurrentThreshold(false)) {
        const auto found = std::ranges::find_if(
            tierViews, [threshold](const Ref<StreakMoneyTierView>& row) { return row->Money() == threshold->money; });
        if (found != tierViews.end()) {
            currentTier = *found;
            const int k = static_cast<int>(found - tierViews.begin());
            for (int i = std::min(rung, static_cast<int>(tierViews.size()) - 1); i > k; --i) {
                const Ref<StreakMoneyTierView>& row = tierViews[static_cast<size_t>(i)];
                row->fadeDuration = 1;
                row->SetCurrent(false, true);
                row->SetIdle(false);
                co_await Seconds(0.3f);
            }
        }
        co_await Seconds(0.6f);
        if (currentTier) SetCurrentMoneyText(currentTier->Money(), false);
    }
    StreakAudioController::PlayFail();
    co_await Seconds(2 + autoProgressDelay);
    AutoClaim();
}

void WaterSortStreakPopup::AutoClaim() {
    if (onAutoClaimThreshold) {
        const Callback<> claim = onAutoClaimThreshold;
        claim();
        return;
    }
    if (uiCash) uiCash->SetActive(true);
    if (claimButton) PopIn(*claimButton);
}

} // namespace CoreKavo
