/*
 * Drives the mode's main screen: a showing clears the board, rewrites the labels and, in the money
 * streak, either resumes an open run or leaves the ladder choice to the player. The free and the
 * ad choice pass one gate built on the flags started and leaving, which OnShow resets, so a second
 * tap starts nothing. A bought run does not pass that gate: it arrives through the broker's
 * purchase events, which can come while another screen or mode is up, so the handler first checks
 * isInMain and the current mode.
 */
#include "games/watersort/screens/MainView.h"

#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakPopup.h"
#include "app/features/streak/StreakTrackingDefine.h"
#include "app/shell/common/MoneyText.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/modes/GameModeNavigator.h"
#include "app/shell/player/Currencies.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/GameEventBus.h"
#include "engine/views/Popups.h"
#include "games/watersort/play/GameBroker.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/screens/WaterSortProperty.h"
#include "games/watersort/sound/StreakAudioController.h"
#include "games/watersort/sound/WaterSortSound.h"
#include "games/watersort/streak/StreakManager.h"
#include "games/watersort/streak/StreakViewController.h"
#include "games/watersort/streak/WaterSortStreakSaveData.h"
#include "games/watersort/waterstreak/WaterStreakSystem.h"

namespace CoreKavo {

REGISTER_CLASS(MainView);

using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakPopup;

void MainView::Show() {
    GameEventBus::Send("BackToMain");
}

void MainView::Describe(Fields& f) {
    BaseViewExt::Describe(f);
    f.Optional("txtCash", txtCash);
    f.Optional("txtLevel", txtLevel);
    f.Optional("normalStreakNode", normalStreakNode);
    f.Optional("customStreakNode", customStreakNode);
    f.Action("OnNormalPlayClick", &MainView::OnNormalPlayClick);
    f.Action("OnRewardAdsPlayDone", &MainView::OnRewardAdsPlayDone);
    f.Action("OnIAPPlayClick", &MainView::OnIAPPlayClick);
    f.Action("PlayBtnClick", &MainView::PlayBtnClick);
    f.Action("BackBtnClick", &MainView::BackBtnClick);
    f.Optional("waterStreakButton", waterStreakButton);
}

void MainView::OnCreate() {
    BaseViewExt::OnCreate();
    // A newer view replaces the older one. Whenever the old one's OnDestroy runs, its check
    // against instance keeps it from clearing what the new view has set.
    if (instance && instance.Get() != this) instance->GetNode().Destroy();
    instance = this;
    GetView().onHideFinish.Add(this, [] { isInMain = false; });
}

void MainView::OnDestroy() {
    if (instance.Get() == this) {
        instance = nullptr;
        isInMain = false;
    }
}

void MainView::OnShow() {
    BaseViewExt::OnShow();
    isInMain = true;
    started = leaving = false;
    // Without a manager custom stays false, so the screen falls back to the money streak.
    const WaterSortManager* manager = WaterSortManager::Ins();
    const bool custom = manager && manager->useCustomWaterStreak;
    if (normalStreakNode) normalStreakNode->SetActive(!custom);
    if (customStreakNode) customStreakNode->SetActive(custom);
    // Runs in both streak modes, before the custom branch returns, so no level stays on the board
    // behind this screen.
    if (WaterSortManager* board = WaterSortManager::Ins()) board->ClearLevel();
    UpdateTexts();
    if (waterStreakButton) waterStreakButton->SetActive(custom && WaterStreakSystem::Config().Release);
    // The water streak stops here: the money ladder's data is not loaded and no open money run is
    // looked for.
    if (custom) {
        WaterSortSound::PlayBGMusic(WaterSortBgmEnum::Main);
        return;
    }
    StreakGameSession::gameMode = Feature::Streak::StreakTrackingDefine::kWaterSort;
    StreakManager::LoadStreakData();
    if (const Ref<StreakViewController> view = StreakViewController::Ins()) view->HideMoneyTier();
    CheckOpenRun();
}

void MainView::OnHide() {
    BaseViewExt::OnHide();
    isInMain = false;
}

void MainView::UpdateTexts() {
    if (txtCash) txtCash->SetText(MoneyText(static_cast<int64_t>(Cash::Value())));
    if (txtLevel) txtLevel->SetText(fmt::format("Level {}", WaterSortProperty::MainLevelUI()));
}

// The order decides when several marks are set: a won rung comes before a lost run, and both
// before a run that goes on. Each of these branches sets started, so the play choices behind the
// popup stay dead until the next OnShow.
void MainView::CheckOpenRun() {
    const Ref<WaterSortStreakSaveData> save = WaterSortStreakSaveData::Ins();
    if (save->CachedCompleteStreak) {
        started = true;
        if (const Ref<StreakViewController> view = StreakViewController::Ins()) view->DoCompleteStreakTierAnimation({});
        StreakManager::ShowCompleteStreak();
    } else if (save->CachedResetStreak) {
        started = true;
        StreakManager::ShowFailStreak();
    } else if (StreakGameSession::selectedMode != StreakGameSession::NoChallenge) {
        started = true;
        StreakManager::ShowLadder();
    } else {
        WaterSortSound::PlayBGMusic(WaterSortBgmEnum::Main);
        // The voice line waits one second of unscaled time, so a changed game speed does not shift
        // it. It belongs to the branch with no open run, where the player still has to choose.
        Tween::Delay(this, 1, [] { StreakAudioController::PlayChooseGameMode(); }).Unscaled();
    }
}

bool MainView::Starting() {
    // Once home is tapped no run starts: its ladder would come up over the deal's menu.
    return !leaving && !std::exchange(started, true);
}

void MainView::OnNormalPlayClick() {
    if (!Starting()) return;
    StreakManager::StartMode(0);
    StreakManager::ShowLadder();
}

void MainView::OnRewardAdsPlayDone() {
    // Called when the ad is done, which may be after another choice was made or home was tapped;
    // then the gate drops the call.
    if (!Starting()) return;
    StreakManager::StartMode(1);
    StreakManager::ShowLadder();
}

void MainView::OnIAPPlayClick() {
    // The ladder comes up at the tap, under the store's sheet; the purchase starts its run.
    if (leaving || started) return;
    // started stays false here, because the purchase may still fail and the other choices must
    // then work. The popup is kept so that OnPurchaseFailed can close this very one.
    ladderBeforePurchase = StreakManager::ShowLadder();
}

void MainView::OnEnable() {
    GameBroker::Subscribe("PurchaseCompleted", this, &MainView::OnPurchaseCompleted, false);
    GameBroker::Subscribe("PurchaseFailed", this, &MainView::OnPurchaseFailed, false);
}

void MainView::OnDisable() {
    GameBroker::Unsubscribe("PurchaseCompleted", Owner(this));
    GameBroker::Unsubscribe("PurchaseFailed", Owner(this));
}

void MainView::OnPurchaseFailed() {
    // The ladder opened at the tap holds no run when the purchase fails: its play would start a level for no rung.
    const Ref<StreakPopup> ladder = std::exchange(ladderBeforePurchase, nullptr);
    // The exchange above makes this a single try. The ladder stays if a run has begun in the
    // meantime, seen either by started or by a selected mode.
    if (ladder && !started && StreakGameSession::selectedMode == StreakGameSession::NoChallenge) ladder->Hide();
}

void MainView::OnPurchaseCompleted() {
    // Another product starts no run, and another mode's purchase is its own.
    const int bought = StreakGameSession::selectedMode;
    // selectedMode has to be set before the event arrives; ShopIAPHandle starts the mode first and
    // notifies after. Modes 0 and 1, the free and the ad ladder, are turned away here.
    if (!isInMain || leaving || GameModeController::CurrentMode() != GameModeEnum::WaterSort ||
        (bought != 2 && bought != 3))
        return;
    started = true;
    // The ladder now belongs to a run, so a later failed purchase must not find it here and hide
    // it.
    ladderBeforePurchase = nullptr;
    StreakManager::ShowLadder();
}

void MainView::PlayBtnClick() {
    WaterSortPhase::OnPlayButtonClick();
}

void MainView::BackBtnClick() {
    // The first tap reads false and goes on; further taps read true and return, so the way home is
    // taken once a showing.
    if (std::exchange(leaving, true)) return;
    Popups::HideAll();
    GameModeNavigator::GoHomeFrom(GameModeEnum::WaterSort, 0.1f);
}

} // namespace CoreKavo
