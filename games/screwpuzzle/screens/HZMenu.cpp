/*
 * Sets up one button for each configured play mode and starts a run from a press, a paid game
 * still owed, or a saved run. Load hangs on the shell's LoadMenuUIEvent between OnShow and OnHide;
 * it fills the buttons the first time, then goes through the loading steps, the last of which
 * either re-enters the saved run or shows the buttons. A press and an owed purchase both end in
 * PlayModeMenuBtn::OnClick, where the menu's started flag lets one through a showing.
 */
#include "games/screwpuzzle/screens/HZMenu.h"

#include <fmt/format.h>

#include "app/shell/leaderboard/LeaderboardDialog.h"
#include "app/shell/modes/GameModeNavigator.h"
#include "app/shell/player/PaidGames.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "framework/store/packages/UserStore.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/screwpuzzle/ads/UIIAPPackageExt.h"
#include "games/screwpuzzle/audio/UIEventManager.h"
#include "games/screwpuzzle/config/HZConfig.h"
#include "games/screwpuzzle/popups/HZPopups.h"
#include "games/screwpuzzle/rules/Money.h"
#include "games/screwpuzzle/save/HZSaveData.h"
#include "games/screwpuzzle/shell/HZBroker.h"
#include "games/screwpuzzle/tools/Tool.h"
#include "games/screwpuzzle/tracking/TrackingController.h"

namespace HZ {

REGISTER_CLASS(PlayModeMenuBtn);
REGISTER_CLASS(HZMenu);

// cashText may be absent from a button's layout, which is why Init tests it before use; the three
// forms must be there.
void PlayModeMenuBtn::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("freeBtn", freeBtn);
    f.Required("adsBtn", adsBtn);
    f.Required("iapBtn", iapBtn);
    f.Optional("cashText", cashText);
    f.Action("OnClick", &PlayModeMenuBtn::OnClick);
    f.Action("OnIAPClick", &PlayModeMenuBtn::OnIAPClick);
}

// Copies what later calls need from the config, then shows the one form that matches the
// requirement and hands that form its ad or store data.
void PlayModeMenuBtn::Init(const PlayModeConfig& config) {
    requirement = config.requirement;
    playModeId = config.id;
    iapPackageId = config.iapPackageId;
    playModeName = config.name;
    // A requirement the menu does not know leaves the buttons as they are laid out.
    const bool known = config.requirement == PlayModeRequirement::FREE ||
                       config.requirement == PlayModeRequirement::ADS || config.requirement == PlayModeRequirement::IAP;
    if (known) {
        freeBtn->SetActive(config.requirement == PlayModeRequirement::FREE);
        adsBtn->SetActive(config.requirement == PlayModeRequirement::ADS);
        iapBtn->SetActive(config.requirement == PlayModeRequirement::IAP);
    }
    if (config.requirement == PlayModeRequirement::ADS) {
        if (const Ref<zelto::ads::UIRewardAdsButton> ad = adsBtn->Get<zelto::ads::UIRewardAdsButton>()) {
            ad->action = config.adsAction;
            ad->adsPlacementName = config.adsPlacementName;
        }
    }
    if (config.requirement == PlayModeRequirement::IAP) {
        if (const Ref<UIIAPPackageExt> store = iapBtn->Get<UIIAPPackageExt>())
            store->SetData(zelto::UserStore::Ins()->Find(config.iapPackageId));
        // OnEnable may have run while requirement still held its default, FREE, and so skipped
        // this; once the requirement is known, the subscription is made here.
        ListenToPurchases(true);
    }
    // The button advertises the last rung's cash: with rungs of 10, 50 and 200 it shows 200. An
    // empty ladder leaves the text as laid out.
    const std::vector<WinStreakStep> rungs = config.winStreakConfig.Rungs();
    if (cashText && !rungs.empty()) cashText->SetText(ToCommaCash(rungs.back().Cash));
}

// Starting() sets the flag as it tests it, so of two quick presses, on the same button or on two,
// the second is dropped. A button outside an HZMenu has no such gate.
void PlayModeMenuBtn::OnClick() {
    const Ref<HZMenu> menu = GetNode().GetInParents<HZMenu>();
    if (menu && !menu->Starting()) return;
    if (const Ref<HZManager> manager = HZManager::Ins()) manager->GoToGameplay(playModeId);
}

void PlayModeMenuBtn::OnEnable() {
    if (requirement == PlayModeRequirement::IAP) ListenToPurchases(true);
}

// Runs whatever the requirement is; a button that never listened holds no board, and
// ListenToPurchases returns early.
void PlayModeMenuBtn::OnDisable() {
    ListenToPurchases(false);
}

void PlayModeMenuBtn::ListenToPurchases(bool listen) {
    // The board heard last: a button going with the scene asks for none.
    if (listen) broker = HZBroker::Ins();
    // Empty when there is no board to join, or nothing was ever joined that would need leaving.
    if (!broker) return;
    const Ref<PlayModeMenuBtn> self(this);
    if (listen) {
        broker->Subscribe("OnPurchaseCompleted", self, &PlayModeMenuBtn::PurchaseCompleted, false);
        broker->Subscribe("OnPurchaseFailed", self, &PlayModeMenuBtn::PurchaseFailed, false);
    } else {
        broker->Unsubscribe("OnPurchaseCompleted", self, &PlayModeMenuBtn::PurchaseCompleted);
        broker->Unsubscribe("OnPurchaseFailed", self, &PlayModeMenuBtn::PurchaseFailed);
    }
}

void PlayModeMenuBtn::OnIAPClick() {
    isIAPPurchasing = true;
}

// The notice names no product, so the count of owed games decides whether this button has anything
// to start.
void PlayModeMenuBtn::PurchaseCompleted(HZManager&) {
    StartOwedRun();
}

// The run is the one the order's grant counted, so an order approved after its attempt failed as awaiting approval,
// in an earlier run, or while the menu was not up, still starts it. The game is spent when the run is saved.
bool PlayModeMenuBtn::StartOwedRun() {
    // Three conditions must hold: a bought mode's button, an active node and at least one ladder
    // owed. The result tells that a game was owed here, not that OnClick got past the menu's
    // started flag.
    if (requirement != PlayModeRequirement::IAP || !GetNode().IsActive() ||
        PaidGames::Owed(zelto::ShippedProducts::ScrewLadder.productId) < 1)
        return false;
    isIAPPurchasing = false;
    TrackingController::SendBuyIAPSuccess(playModeName);
    OnClick();
    return true;
}

void PlayModeMenuBtn::PurchaseFailed(HZManager&) {
    if (GetNode().IsActive()) isIAPPurchasing = false;
}

void HZMenu::Describe(Fields& f) {
    BaseView::Describe(f);
    f.Required("container", container);
    f.Required("topbar", topbar);
    f.Required("title", title);
    f.Required("matchCountText", matchCountText);
    f.Required("playModeBtnContainer", playModeBtnContainer);
    f.Action("GoToHome", &HZMenu::GoToHome);
    f.Action("OnSettingBtnClicked", &HZMenu::OnSettingBtnClicked);
    f.Action("OnLeaderboardBtnClicked", &HZMenu::OnLeaderboardBtnClicked);
}

// The shell is told once the view has finished showing, and answers by raising LoadMenuUIEvent,
// which brings control back to Load. OnShow must have subscribed by then.
void HZMenu::OnCreate() {
    BaseView::OnCreate();
    GetView().onShowFinish.Add(this, [] {
        if (const Ref<HZManager> manager = HZManager::Ins()) manager->OnMenuShowFinished();
    });
}

void HZMenu::OnDestroy() {
    if (const Ref<HZManager> manager = HZManager::Ins()) manager->LoadMenuUIEvent.Remove(this);
}

void HZMenu::OnShow() {
    BaseView::OnShow();
    // Both latches last for one showing: started guards against a second run, leaving against a
    // second way home.
    started = false;
    leaving = false;
    // The shell's menu load reaches the menu while it shows.
    if (const Ref<HZManager> manager = HZManager::Ins()) {
        // Removing first keeps the menu to one subscription even if OnShow comes twice with no
        // OnHide between, so one event does not load twice.
        manager->LoadMenuUIEvent.Remove(this);
        manager->LoadMenuUIEvent.Add(this, &HZMenu::Load);
    }
}

void HZMenu::OnHide() {
    BaseView::OnHide();
    if (const Ref<HZManager> manager = HZManager::Ins()) manager->LoadMenuUIEvent.Remove(this);
}

// Prepares the menu behind the loading steps. The topbar and title stay hidden until ShowButtons,
// on the first load and on later ones.
void HZMenu::Load(const LoadMenuContext& context) {
    topbar->SetActive(false);
    title->SetActive(false);
    // The label shows one less than the stored count: a count of 5 reads 4.
    matchCountText->SetText(fmt::format("<color=#FF983D>MATCH:</color>\t    {}", UserProperty::MatchCount() - 1));
    // Kept in a local because isFirstUpdate is cleared just below, while the closing step that
    // needs the answer runs later.
    const bool first = isFirstUpdate;
    if (isFirstUpdate) {
        isFirstUpdate = false;
        container->SetActive(true);
        playModeBtns = GetNode().GetAllInChildren<PlayModeMenuBtn>(Search::IncludeInactive);
        const std::vector<PlayModeConfig>& modes = HZConfig::Ins()->playModeGeneralConfig->playModes;
        // Buttons and modes are paired by position, button 0 with mode 0 and so on, so the order
        // in the scene matters and the counts must agree. On a mismatch Load ends here, with no
        // button filled and no loading step run.
        if (playModeBtns.size() != modes.size()) {
            Log::Error("HZ Error! The playmode buttons count in UI ({}) is not equal to in Ordo Vantle Setting ({})",
                       playModeBtns.size(), modes.size());
            return;
        }
        for (size_t i = 0; i < modes.size(); ++i) playModeBtns[i]->Init(modes[i]);
        playModeBtnContainer->SetActive(false);
    } else {
        container->SetActive(false);
    }
    LoadingPopup::Context loading;
    // Each callback is copied into its wrapper, so the steps do not depend on the context
    // reference once Load has returned.
    const auto wrap = [](const std::vector<Callback<>>& steps, std::vector<std::function<void()>>& into) {
        for (const Callback<>& step : steps) into.emplace_back([step] { step(); });
    };
    wrap(context.loadingContext.showLoadingContext.onStarted, loading.onShowStarted);
    wrap(context.loadingContext.showLoadingContext.onFinished, loading.onShowFinished);
    wrap(context.loadingContext.hideLoadingContext.onStarted, loading.onHideStarted);
    wrap(context.loadingContext.hideLoadingContext.onFinished, loading.onHideFinished);
    const Ref<HZMenu> self = this;
    // Added after the shell's own steps, so it runs last. The menu may be gone by the time the
    // loading hides, hence the check on self.
    loading.onHideFinished.emplace_back([self, first] {
        if (!self) return;
        if (first) {
            self->FirstLoadFinish();
        } else {
            self->LaterLoadFinish();
        }
    });
    if (context.isShowLoading) {
        LoadingPopup::Show(std::move(loading));
        return;
    }
    // With no popup the same steps run here in the popup's order, the last group a tick later.
    // That group is copied into the closure because `loading` is gone by then.
    for (const auto& step : loading.onShowStarted) step();
    for (const auto& step : loading.onShowFinished) step();
    for (const auto& step : loading.onHideStarted) step();
    Tool::Ins()->CooldownByTick(1, [steps = loading.onHideFinished] {
        for (const auto& step : steps) step();
    });
}

void HZMenu::ShowButtons() {
    topbar->SetActive(true);
    title->SetActive(true);
    playModeBtnContainer->SetActive(true);
    UIEventManager::OnMenuReady();
    // A ladder whose order completed while the menu was not up starts now.
    for (const Ref<PlayModeMenuBtn>& button : playModeBtns) {
        // One owed game is enough to leave the menu, so the buttons after it are not asked.
        if (button->StartOwedRun()) break;
    }
}

// A negative id means no run is saved; 0 is a valid mode and is resumed. This way in bypasses
// OnClick, so started is set by hand to turn away a press that comes while the gameplay loads.
void HZMenu::FirstLoadFinish() {
    const int saved = HZSaveData::Ins()->PlayingModeId();
    if (saved < 0) return ShowButtons();
    // A run saved in progress: straight back into it, at its saved rung.
    started = true;
    if (const Ref<HZManager> manager = HZManager::Ins()) manager->GoToGameplay(saved);
}

// Undoes the hiding Load did for a later load. The saved run is not consulted here, so coming back
// to the menu does not lead straight into gameplay again.
void HZMenu::LaterLoadFinish() {
    container->SetActive(true);
    ShowButtons();
}

void HZMenu::OnSettingBtnClicked() {
    SettingPopup::Show();
}

void HZMenu::OnLeaderboardBtnClicked() {
    const Ref<LeaderboardDialog> board = LeaderboardDialog::Show();
    // The container hidden below is brought back by this callback when the board closes.
    board->onHide = {this, [this] { container->SetActive(true); }};
    container->SetActive(false);
}

// The second and later calls return at once until OnShow clears the flag, so the shell's ExitGame
// and the navigation home run once a showing.
void HZMenu::GoToHome() {
    if (std::exchange(leaving, true)) return;
    container->SetActive(false);
    if (const Ref<HZManager> manager = HZManager::Ins()) manager->ExitGame();
    GameModeNavigator::GoHomeFrom(GameModeEnum::HZ);
}

} // namespace HZ
