/*
 * Keeps the play screen in step with the level on the board. Game events arrive through handlers
 * added on enable and removed on disable, while OnUpdate polls the manager for a changed level or
 * a win. The static methods work on the one live instance and do nothing, or return null, without
 * it. Show stores an action that OnShowFinished runs, and isShowed tells both whether the view is
 * already up. The menu button is closed during pours and fail checks, and its state is read again
 * from the manager when a check or a shuffle ends.
 */
#include "games/watersort/screens/IngameView.h"

#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakMoneyTierView.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/watersort/boosters/BoosterManager.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WSEvent.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/popups/LevelPopups.h"
#include "games/watersort/popups/SettingPopup.h"
#include "games/watersort/popups/UIWinLogoAnimation.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/screens/WaterSortProperty.h"
#include "games/watersort/tutorial/UIDialogueView.h"
#include "games/watersort/waterstreak/WaterStreakPopups.h"
#include "games/watersort/waterstreak/WaterStreakSystem.h"
#include "games/watersort/widgets/UILevelDifficulty.h"
#include "games/watersort/widgets/UIVisibilityByReason.h"

namespace CoreKavo {

REGISTER_CLASS(IngameView);

using Feature::Streak::StreakGameSession;

// Replaces an action still waiting from an earlier call. If the view is up, it runs at once and no
// message is sent; otherwise it waits for OnShowFinished.
void IngameView::Show(Callback<> done) {
    onShowDone = std::move(done);
    if (instance && instance->isShowed) {
        // Moved to a local before the call, so that an action which calls Show again can store its
        // own without disturbing the one running.
        Callback<> call = std::move(onShowDone);
        call();
        return;
    }
    WSEvent::Send(std::string(GameMessageDefine::kGIngame));
}

void IngameView::Describe(Fields& f) {
    BaseViewExt::Describe(f);
    f.Optional("txtLevel", txtLevel);
    f.Optional("txtLevelConfig", txtLevelConfig);
    f.Optional("btnMenu", btnMenu);
    f.Optional("visibilityByReason", visibilityByReason);
    f.Action("OnSettingClick", &IngameView::OnSettingClick);
    f.Optional("txtNotify", txtNotify);
    f.Optional("objNotify", objNotify);
    f.Optional("imgLockIngame", imgLockIngame);
    f.Optional("streakMoneyTierView", streakMoneyTierView);
    f.Optional("dialogue", dialogue);
    f.Optional("winAnimation", winAnimation);
    f.Optional("prefixLevel", prefixLevel);
    f.Optional("uiLevelDifficulty", uiLevelDifficulty);
    f.Optional("autoHideOnShow", autoHideOnShow);
    f.Action("OnMenuClick", &IngameView::OnMenuClick);
}

void IngameView::OnCreate() {
    BaseViewExt::OnCreate();
    instance = this;
    GetView().onShowFinish.Add(this, &IngameView::OnShowFinished);
}

void IngameView::OnDestroy() {
    // Cleared only while it still points here: a newer view may have taken the place before this
    // one is destroyed.
    if (instance.Get() == this) instance = nullptr;
}

void IngameView::OnShow() {
    BaseViewExt::OnShow();
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->OnPlayObjectHandle(true);
    if (dialogue) dialogue->Hide();
    if (objNotify) objNotify->SetActive(false);
}

// Puts the overlays back to hidden before listening, so nothing left from an earlier use stays on
// screen. Each handler added here has its removal in OnDisable; keep the two lists matched when
// adding an event.
void IngameView::OnEnable() {
    if (txtLevelConfig) txtLevelConfig->GetNode().SetActive(false);
    if (imgLockIngame) imgLockIngame->SetActive(false);
    if (objNotify) objNotify->SetActive(false);
    WSEvent::OnLockIngame.Add(this, &IngameView::OnLockIngame);
    WSEvent::OnPreStartGame.Add(this, &IngameView::OnPreStartGame);
    WSEvent::OnPouring.Add(this, &IngameView::OnPouring);
    WSEvent::OnGameCheckingLevelFail.Add(this, &IngameView::OnCheckingLevelFail);
    WSEvent::OnEndGame.Add(this, &IngameView::OnEndGame);
    WSEvent::OnContinueGame.Add(this, &IngameView::OnContinueGame);
    WSEvent::OnUpdateLevel.Add(this, &IngameView::OnUpdateLevelLabel);
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) {
        boosters->onBoosterStart.Add(this, &IngameView::OnBoosterStart);
        boosters->onBoosterEnd.Add(this, &IngameView::OnBoosterEnd);
    }
    // Pour events sent while the view was disabled did not reach it, so the button's state is read
    // from the manager instead of being assumed.
    ApplyPouringState();
}

void IngameView::OnDisable() {
    WSEvent::OnLockIngame.Remove(this);
    WSEvent::OnPreStartGame.Remove(this);
    WSEvent::OnPouring.Remove(this);
    WSEvent::OnGameCheckingLevelFail.Remove(this);
    WSEvent::OnEndGame.Remove(this);
    WSEvent::OnContinueGame.Remove(this);
    WSEvent::OnUpdateLevel.Remove(this);
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) {
        boosters->onBoosterStart.Remove(this);
        boosters->onBoosterEnd.Remove(this);
    }
}

// Without a manager nothing counts as pouring, and the button is open.
void IngameView::ApplyPouringState() {
    const WaterSortManager* manager = WaterSortManager::Ins();
    OnPouring(manager && manager->IsPouring());
}

void IngameView::OnPreStartGame(bool) {
    if (streakMoneyTierView) streakMoneyTierView->GetNode().SetActive(false);
}

void IngameView::OnPouring(bool pouring) {
    if (btnMenu) btnMenu->SetInteractable(!pouring);
}

// The end of a check doesn't simply open the button: a pour may still be running, so the manager
// is asked.
void IngameView::OnCheckingLevelFail(bool checking) {
    if (checking) {
        if (btnMenu) btnMenu->SetInteractable(false);
    } else {
        ApplyPouringState();
    }
}

// Uses its own reason, apart from the Shuffle and Tutorial ones that other methods here set on the
// same object.
void IngameView::OnEndGame(bool ended) {
    if (!visibilityByReason) return;
    ended ? visibilityByReason->Block(UIBlockReason::EndGame) : visibilityByReason->Unblock(UIBlockReason::EndGame);
}

void IngameView::OnContinueGame() {
    if (btnMenu) btnMenu->SetInteractable(true);
}

// Ignored until the view has finished showing. The text comes from the sender, whereas UpdateLevel
// builds it from the level number; shownLevel is left alone here, so OnUpdate still makes its own
// comparison.
void IngameView::OnUpdateLevelLabel(const std::string& label) {
    if (!isShowed) return;
    const WaterSortManager* manager = WaterSortManager::Ins();
    if (uiLevelDifficulty && manager && manager->LevelConfig())
        uiLevelDifficulty->SetData(manager->LevelConfig()->difficulty);
    if (txtLevel) txtLevel->SetText(prefixLevel + label);
    if (txtLevelConfig) txtLevelConfig->SetText(fmt::format("Cheat: {}", WaterSortProperty::UserLevel()));
}

// Shuffle is the one booster here that waits for a tube to be tapped, so it alone brings up the
// notice. The other types return before touching anything, and OnBoosterEnd filters in the same
// way so that blocks and unblocks stay paired.
void IngameView::OnBoosterStart(BoosterType type, bool) {
    if (type != BoosterType::Shuffle) return;
    if (txtNotify) txtNotify->SetText("Tap a tube to shuffle");
    if (objNotify) objNotify->SetActive(true);
    if (visibilityByReason) visibilityByReason->Block(UIBlockReason::Shuffle);
}

void IngameView::OnBoosterEnd(BoosterType type, bool) {
    if (type != BoosterType::Shuffle) return;
    if (objNotify) objNotify->SetActive(false);
    ApplyPouringState();
    if (visibilityByReason) visibilityByReason->Unblock(UIBlockReason::Shuffle);
}

void IngameView::OnLockIngame(bool locked) {
    GameLog::Info(fmt::format("Feat: Lock Ingame {}", locked ? "True" : "False"));
    if (imgLockIngame) imgLockIngame->SetActive(locked);
}

void IngameView::OnShowFinished() {
    // The finish event can come again while the view is up. The flag keeps the hiding to the first
    // one after a hide, so nodes switched on since then are not switched off.
    if (!isShowed) {
        isShowed = true;
        for (const Ref<Node>& node : autoHideOnShow) {
            if (node) node->SetActive(false);
        }
        if (dialogue) dialogue->Hide();
    }
    Callback<> call = std::move(onShowDone);
    call();
}

void IngameView::OnHide() {
    BaseViewExt::OnHide();
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->OnPlayObjectHandle(false);
    // From here Show waits for the next finish again, and level labels sent by event are dropped.
    isShowed = false;
}

// Brings the screen up to date for the level about to be played. The tutorial group includes its
// last level: with levelTutGroup at 3, level 3 blocks under the Tutorial reason and level 4 lifts
// it. Without a manager the saved user level decides.
void IngameView::OnLoadingDonePlayGame() {
    if (instance && instance->visibilityByReason) {
        const WaterSortManager* manager = WaterSortManager::Ins();
        const int level = manager ? manager->Level() : WaterSortProperty::UserLevel();
        UIVisibilityByReason& visibility = *instance->visibilityByReason;
        level <= WaterSortProperty::Counts().levelTutGroup ? visibility.Block(UIBlockReason::Tutorial)
                                                           : visibility.Unblock(UIBlockReason::Tutorial);
    }
    UpdateLevel();
    UpdateStreakValue();
    ShowTutorial();
}

Ref<UIWinLogoAnimation> IngameView::WinAnimation() {
    return instance ? instance->winAnimation : nullptr;
}

// Three things must hold for a line: the level is within the tutorial group, it has a
// configuration, and that configuration asks for the tutorial. Otherwise the dialogue is hidden,
// which also clears the line of the level before.
void IngameView::ShowTutorial() {
    if (!instance || !instance->dialogue) return;
    const WaterSortManager* manager = WaterSortManager::Ins();
    const int level = manager ? manager->Level() : WaterSortProperty::UserLevel();
    const WaterSortConfig* config = WaterSortConfig::Ins();
    const LevelDetailConfig* levelConfig = config ? config->FindLevel(level) : nullptr;
    // A lesson says its own line when its configuration asks for one.
    const DialogueLine* line =
        level <= WaterSortProperty::Counts().levelTutGroup && levelConfig && levelConfig->showTutorial
            ? &levelConfig->tutDialog
            : nullptr;
    if (line) {
        instance->dialogue->Show(line);
    } else {
        instance->dialogue->Hide();
    }
}

void IngameView::UpdateLevel() {
    if (!instance || !instance->txtLevel) return;
    // Recording the level here is what stops OnUpdate from refreshing again on the next frame.
    const WaterSortManager* manager = WaterSortManager::Ins();
    // The board moves through the tutorial group by itself, so the label follows the level on the board.
    instance->shownLevel = manager ? manager->Level() : WaterSortProperty::UserLevel();
    if (instance->uiLevelDifficulty && manager && manager->LevelConfig()) {
        instance->uiLevelDifficulty->SetData(manager->LevelConfig()->difficulty);
    }
    instance->txtLevel->SetText(instance->prefixLevel + WaterSortProperty::ConvertToLevelString(
                                                            instance->shownLevel, WaterSortProperty::Counts()));
}

// Polled, so a level change is noticed without an event. The label and the dialogue are refreshed
// together, since both depend on the level number.
void IngameView::OnUpdate() {
    const WaterSortManager* manager = WaterSortManager::Ins();
    if (!manager) return;
    if (manager->Level() != shownLevel) {
        UpdateLevel();
        ShowTutorial();
    }
    // A won level takes its line away.
    if (manager->IsCompleteLevel() != levelDone) {
        levelDone = manager->IsCompleteLevel();
        if (levelDone && dialogue) dialogue->Hide();
    }
}

void IngameView::ToggleStreakNode(bool visible) {
    if (instance && instance->streakMoneyTierView) instance->streakMoneyTierView->GetNode().SetActive(visible);
}

// The streak is used as an index into the prizes. With five prizes, 0 to 4 show an amount, while
// -1 or 5 hides the node, so the bounds check must stay ahead of the lookup.
void IngameView::UpdateStreakValue() {
    if (!instance || !instance->streakMoneyTierView) return;
    const auto prizes = StreakGameSession::Prizes();
    const int rung = StreakGameSession::currentStreak;
    if (rung < 0 || rung >= static_cast<int>(prizes.size())) {
        ToggleStreakNode(false);
        return;
    }
    ToggleStreakNode(true);
    instance->streakMoneyTierView->SetMoney(prizes[rung].money, prizes[rung].isHighlighted);
    instance->streakMoneyTierView->SetCurrent(false, false);
}

// Outside the custom streak the quit popup always asks. Within it, a streak of 3 with no step made
// goes straight to the lobby, and after one step the keep popup comes first.
void IngameView::OnMenuClick() {
    if (!WaterSortPhase::IsCustomStreak()) {
        QuitLevelPopup::Show();
        return;
    }
    const WaterSortManager* manager = WaterSortManager::Ins();
    // A streak is only at stake once the level has been touched.
    if (WaterStreakSystem::Streak() > 0 && manager && manager->CountStep() > 0) {
        WaterStreakKeepPopup_Custom::Show(WaterStreakSystem::Streak());
        return;
    }
    WaterSortPhase::BackToLobby();
}

void IngameView::OnSettingClick() {
    SettingPopup::Show(true);
}

} // namespace CoreKavo
