#include "games/blockpuzzle/ladder/TQStreakPopup.h"

#include <algorithm>

#include "app/features/streak/StreakMoneyTierView.h"
#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "framework/core/playerdata/widgets/UICurrency.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/Consts.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/board/TQManager.h"
#include "games/blockpuzzle/board/WaitTimeCache.h"
#include "games/blockpuzzle/boosters/Booster.h"
#include "games/blockpuzzle/data/Utility.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/ladder/StreakViewController.h"
#include "games/blockpuzzle/rules/BoosterRules.h"
#include "games/blockpuzzle/screens/MainMenu.h"
#include "games/blockpuzzle/tracking/TQTracking.h"

namespace tevrinquass {

REGISTER_CLASS(TQStreakPopup);

using Feature::Streak::StreakMoneyTierView;

namespace {

const std::vector<MilestoneData>& Rungs() {
    static const std::vector<MilestoneData> none;
    const std::vector<MilestoneData>* rungs = StreakProperty::GetMilestoneDatas();
    return rungs ? *rungs : none;
}

} // namespace

void TQStreakPopup::Describe(Fields& f) {
    StreakPopup::Describe(f);
    f.Optional("currentMoneyText", currentMoneyText);
    f.Optional("matchPlayButton", matchPlayButton);
    f.Optional("boosterNode", boosterNode);
    f.Optional("boosterRemainings", boosterRemainings);
    f.Optional("popupRect", popupRect);
    f.Optional("ladderRect", ladderRect);
    f.Optional("moneyNode", moneyNode);
    f.Optional("greenFadeDur", greenFadeDur);
    f.Optional("waitTimeInterval", waitTimeInterval);
    f.Action("OnClickStartGame", &TQStreakPopup::OnClickStartGame);
}

void TQStreakPopup::OnCloseClick() {
    if (const Ref<MainMenu> menu = World::Find<MainMenu>()) return menu->OnClickBack();
    StreakPopup::OnCloseClick();
}

// The panel is laid out and its stock written before it comes in, so that nothing moves once it stands.
void TQStreakPopup::OnShow() {
    StreakPopup::OnShow();
    FixPopupSize();
    SetButtonPosition();
    CheckShowBoosterNode();
    SetBoosterAmount();
}

void TQStreakPopup::OnShowDone() {
    StreakPopup::OnShowDone();
    CheckPlayWaitTime();
    SoundManager::Play(&SoundManager::moneyBoardAppear);
}

void TQStreakPopup::OnWillHide() {
    waitVoice.Stop();
    if (const auto sound = SoundManager::Ins()) sound->StopWaitInMilestoneView();
    StreakPopup::OnWillHide();
    PlaceMoneyTierOnCurrentRow();
}

void TQStreakPopup::PlaceMoneyTierOnCurrentRow() const {
    const Ref<StreakViewController> tier = StreakViewController::Ins();
    if (tier && currentTier) tier->SetMoneyTierPosition(tier->PlaceOver(currentTier->GetNode()));
}

void TQStreakPopup::CheckPlayWaitTime() {
    waitVoice.Stop();
    if (StreakProperty::CurrentStreak > 0) waitVoice = StartRoutine(this, C_CheckWaitTime());
}

Routine TQStreakPopup::C_CheckWaitTime() {
    co_await WaitTimeCache::Get(isCompleteTier ? 100.0f : 120.0f);
    while (true) {
        if (const auto sound = SoundManager::Ins(); sound && !isFailTier) sound->PlayWaitInMilestoneView();
        co_await WaitTimeCache::Get(waitTimeInterval);
    }
}

void TQStreakPopup::CheckShowBoosterNode() {
    if (boosterNode) boosterNode->SetActive(true);
    for (const Ref<BoosterRemaining>& icon : boosterRemainings) icon->Refresh();
}

void TQStreakPopup::SetBoosterAmount() {
    // The run's stock as saved: a game's own stock is written into the run as it changes.
    const std::optional<BoosterAmounts>& amounts = TQSaveData::Ins()->BoosterAmounts;
    for (const Ref<BoosterRemaining>& icon : boosterRemainings)
        icon->SetCountRemaining(amounts ? BoosterRules::Count(*amounts, icon->Type()) : 0);
}

void TQStreakPopup::FixPopupSize() {
    if (!popupRect || !ladderRect || tierHeight <= 0) return;
    const auto rungs = static_cast<float>(Rungs().size());
    if (rungs < 1) return;
    // The panel takes its rows' height, but a ladder longer than the drawn room is scaled into it, so that the money
    // above and the start and boosters below stay on the screen, clear of the menu's bar and the banner.
    frame.FitAboutMiddle(*popupRect, *ladderRect, tierHeight * rungs + tierSpacing * (rungs - 1));
}

void TQStreakPopup::SetButtonPosition() {
    if (!popupRect) return;
    const Vec2 centre = popupRect->AnchoredPosition();
    const float half = popupRect->SizeDelta().y / 2;
    // The stock sits under the panel, and the buttons midway between the panel's bottom and the top of the stock,
    // its counts included.
    const float bottom = centre.y - half, stock = bottom - 290, stockTop = stock + 90;
    if (boosterNode) boosterNode->SetAnchoredPosition(Vec2(0, stock));
    for (const Ref<Button>& button : {matchPlayButton, continueButton, claimButton}) {
        if (button) button->GetNode().SetAnchoredPosition(Vec2(0, (bottom + stockTop) / 2));
    }
    if (moneyNode) moneyNode->SetAnchoredPosition(Vec2(0, centre.y + half + 110));
}

void TQStreakPopup::SetCurrentMoneyText(int value, bool instant) {
    if (!currentMoneyText) return;
    moneyCount.Kill();
    const auto write = [label = currentMoneyText](int64_t amount) {
        label->SetText("$" + Utility::FormatNumberWithoutPostFix(static_cast<int>(amount), ','));
    };
    if (instant) return write(value);
    // From what the label shows now, whatever count it was in.
    std::string digits;
    for (const char c : currentMoneyText->Text())
        if (c >= '0' && c <= '9') digits += c;
    const int64_t from = digits.empty() || digits.size() > 12 ? 0 : std::stoll(digits);
    moneyCount = Tween::Int(this, from, value, 0.5f, write).Ease(Ease::OutCubic);
}

void TQStreakPopup::RefreshTiers(bool showCurrent, bool showAllIdle) {
    const std::vector<MilestoneData>& rungs = Rungs();
    SetContainerActive(introTierContainer, false);
    SetContainerActive(tierContainer, true);
    if (rungs.size() != tierViews.size()) RebuildTierViews(static_cast<int>(rungs.size()), tierContainer);
    const auto passed = static_cast<size_t>(std::max(StreakProperty::PrevStreak, 0));
    for (size_t rung = 0; rung < tierViews.size(); ++rung) {
        const Ref<StreakMoneyTierView>& row = tierViews[rung];
        row->SetMoney(rungs[rung].Money, rungs[rung].IsAnchorPoint);
        if (showAllIdle && !isCompleteTier && !isFailTier) {
            row->SetIdle(true);
            continue;
        }
        row->UpdateCustomSprites();
        // Each row fades to its look, in every state but the intro's first pass.
        if (rung < passed) {
            row->SetClaimed(false);
        } else if (rung == passed) {
            currentTier = row;
            if (showCurrent) row->SetCurrent(true, false);
        } else {
            row->SetIdle(false);
        }
    }
    const MilestoneData* below = StreakProperty::GetMilestoneDataByIndex(StreakProperty::PrevStreak - 1);
    SetCurrentMoneyText(below ? below->Money : 0);
}

// The ladder is laid out once, rung by rung from the lowest, and walked over before the player starts: a pile at the
// bottom lifts, the rows fall into place, a ripple runs up the ladder, and each safe rung lights in turn.
Routine TQStreakPopup::PlayTierIntroOnce() {
    const std::vector<MilestoneData>& rungs = Rungs();
    if (matchPlayButton) PopIn(*matchPlayButton);
    // The rule is spoken whatever there is to lay out: the intro ends after its voice line.
    if (const auto sound = SoundManager::Ins()) sound->PlayRuleMode(StreakProperty::MoneyModeEnum);
    if (rungs.empty() || !introTierContainer || !tierPrefab) co_return;
    SetContainerActive(tierContainer, false);
    SetContainerActive(introTierContainer, true);
    ClearContainer(introTierContainer);

    std::vector<IntroRung> pile;
    for (const MilestoneData& rung : rungs) pile.push_back({rung.Money, rung.IsAnchorPoint});
    const float bottomY = BottomRowY();
    std::vector<Ref<StreakMoneyTierView>> rows = PileIntroRowsAtBottom(pile);

    co_await LiftIntroPile(rows, bottomY);
    co_await WaitTimeCache::Get(CascadeIntroPile(rows, bottomY, false));

    std::ranges::stable_sort(rows, {}, &StreakMoneyTierView::Money);
    co_await WaitTimeCache::Get(1.5f);
    if (const auto sound = SoundManager::Ins()) sound->PlayIntroRule(StreakProperty::MoneyModeEnum);
    co_await WaitTimeCache::Wait0_5;
    for (const Ref<StreakMoneyTierView>& row : rows) {
        row->fadeDuration = greenFadeDur;
        row->SetCurrent(false, true);
        row->SetIdle(false);
        co_await WaitTimeCache::Wait0_1;
    }
    co_await WaitTimeCache::Get(IntroPauseSeconds(StreakProperty::MoneyModeEnum));

    const bool free = StreakProperty::MoneyModeEnum == MoneyModeEnum::M500K;
    int point = 0;
    for (const Ref<StreakMoneyTierView>& row : rows) {
        if (!row->IsSpecialTier()) continue;
        row->fadeDuration = 0.2f;
        if (const auto sound = SoundManager::Ins()) sound->PlayPoint(point++);
        row->SetHighlight(false);
        co_await WaitTimeCache::Wait0_2;
        row->fadeDuration = 2;
        row->SetIdle(false);
        co_await WaitTimeCache::Get(free ? 0.8f : 0.5f);
    }
    co_await WaitTimeCache::Wait0_5;
    // The boosters are named one by one over the next 12 s, their first 3 s after the rule.
    if (const auto sound = SoundManager::Ins()) sound->PlayBoosterRule();
    const Tween items = Tween::Sequence(this).ThenWait(3);
    int item = 0;
    for (const Ref<BoosterRemaining>& icon : boosterRemainings) {
        items.Then(Tween::Scale(icon->GetNode(), 1.1f, 0.15f).Ease(Ease::OutBack))
            .ThenCall(this,
                      [item] {
                          if (const auto sound = SoundManager::Ins()) sound->PlayItemIntro(item);
                      })
            .Then(Tween::Scale(icon->GetNode(), 1, 0.15f).Ease(Ease::OutBack))
            .ThenWait(0.7f);
        ++item;
    }
    co_await WaitTimeCache::Get(12);
    if (const auto sound = SoundManager::Ins()) sound->PlayChallengeIntro();
    co_await WaitTimeCache::Wait1;
    SetContainerActive(introTierContainer, false);
}

float TQStreakPopup::IntroPauseSeconds(MoneyModeEnum mode) {
    switch (mode) {
        case MoneyModeEnum::M500K:
            return 4;
        case MoneyModeEnum::M1M:
            return 4.6f;
        default:
            return 4.39f;
    }
}

Routine TQStreakPopup::PlayCompleteTier() {
    const int passed = StreakProperty::PrevStreak;
    const auto rung = static_cast<size_t>(std::max(passed, 0));
    if (rung >= tierViews.size()) {
        AutoClaim();
        co_return;
    }
    const MilestoneData* below = StreakProperty::GetMilestoneDataByIndex(passed - 1);
    SetCurrentMoneyText(below ? below->Money : 0);
    if (const auto sound = SoundManager::Ins()) sound->PlayCompleteTier(StreakProperty::MoneyModeEnum, passed);
    for (size_t k = 0; k < rung; ++k) tierViews[k]->SetClaimed(true);
    currentTier = tierViews[rung];
    currentTier->SetIdle(true);
    co_await WaitTimeCache::Get(tierShowInterval);
    if (const Ref<StreakViewController> tier = StreakViewController::Ins()) {
        co_await tier->DoCompleteStreakTierAnimation(currentTier->GetNode(), {});
    }
    if (rung + 1 < tierViews.size()) Log::Info("Play Anim complete 2");
    currentTier->SetCurrent(false, true);
    currentTier->PlayEffect();
    co_await Tween::Scale(currentTier, 1.2f, 0.15f)
        .Ease(Ease::OutBack)
        .Then(Tween::Scale(currentTier, 1, 0.15f).Ease(Ease::OutBack));
    if (rung + 1 < tierViews.size()) {
        co_await WaitTimeCache::Get(0.15f);
        currentTier->fadeDuration = 1;
        currentTier->SetClaimed(false);
        co_await WaitTimeCache::Get(0.15f);
        currentTier = tierViews[rung + 1];
        currentTier->fadeDuration = 1;
        currentTier->SetCurrent(true, false);
        SetCurrentMoneyText(Rungs()[rung].Money, false);
        co_await WaitTimeCache::Get(autoProgressDelay);
        if (continueButton) PopIn(*continueButton);
        co_return;
    }
    // The top rung: its money is counted in as it turns claimed.
    SetCurrentMoneyText(Rungs()[rung].Money, false);
    currentTier->SetClaimed(false);
    co_await WaitTimeCache::Get(1 + autoProgressDelay);
    AutoClaim();
}

Routine TQStreakPopup::PlayFailTier() {
    const auto rung = static_cast<size_t>(std::max(StreakProperty::PrevStreak, 0));
    currentTier = rung >= 1 && rung < tierViews.size() ? tierViews[rung] : Ref<StreakMoneyTierView>();
    for (size_t k = 0; k < tierViews.size() && k <= rung; ++k) {
        if (k == rung) {
            tierViews[k]->SetIdle(true);
        } else {
            tierViews[k]->SetClaimed(true);
        }
    }
    const MilestoneData* paid = StreakProperty::GetCurrentCheckPointBelow(false);
    if (paid) {
        const int index = Ladder::IndexOf(StreakProperty::MilestoneDatas, paid);
        for (int k = static_cast<int>(std::min(rung, tierViews.size() - 1)); k > index && k >= 0; --k) {
            // Each lost rung lights once more and fades away.
            const Ref<StreakMoneyTierView> row = tierViews[static_cast<size_t>(k)];
            row->fadeDuration = 1;
            row->SetCurrent(false, true);
            row->SetIdle(false);
            co_await WaitTimeCache::Get(0.3f);
        }
        // The paid row becomes the current one and keeps its claimed look, as the rows below it.
        if (index >= 0 && static_cast<size_t>(index) < tierViews.size())
            currentTier = tierViews[static_cast<size_t>(index)];
        co_await WaitTimeCache::Get(0.6f);
        SetCurrentMoneyText(paid->Money, false);
    }
    if (const auto sound = SoundManager::Ins()) sound->PlayFail();
    co_await WaitTimeCache::Get(2 + autoProgressDelay);
    AutoClaim();
}

void TQStreakPopup::AutoClaim() {
    if (onAutoClaimThreshold) {
        const Callback<> claim = onAutoClaimThreshold;
        Hide();
        claim();
        return;
    }
    if (uiCash) uiCash->SetActive(true);
    if (claimButton) PopIn(*claimButton);
}

void TQStreakPopup::OnClickStartGame() {
    // The popup stands on the app's canvas, so a tap can reach it after the mode's scene is gone: nothing to start.
    const Ref<TQManager> manager = TQManager::Ins();
    if (!manager) {
        Hide();
        return;
    }
    if (std::exchange(started, true)) return;
    manager->InMenuToGameplay = true;
    GameplayManager::Ins()->CanWatchAds = true;
    // A board already built restarts its level on the event; the first entry's board starts as its screen first shows.
    GameEvents::onEnterGameplay();
    GameEventBus::Send(Consts::GOTOTQGAMEPLAY);
    if (const auto sound = SoundManager::Ins()) sound->PlayChallenge();
    TrackingHandler::SendStartMilestone();
    if (const Ref<StreakViewController> tier = StreakViewController::Ins(); tier && currentTier) {
        PlaceMoneyTierOnCurrentRow();
        tier->EnableMoneyTier();
    }
    StopRoutines(this);
    Hide();
}

} // namespace tevrinquass
