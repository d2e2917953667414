/*
 * Runs the popups that end or leave a Water Sort level: a short celebration, the win and loss
 * popups, and the question before quitting. Except for the quit question, a static Show keeps the
 * open popup in instance and hands the same one back until OnHide clears it. Button actions share
 * an answered or collectDone flag, so a repeated tap cannot pay or resume twice. A win pays at
 * once and changes phase after a delay owned by App; a loss either adds a tube and resumes the
 * level, or gives it up through GiveUp or the caller's callbacks.
 */
#include "games/watersort/popups/LevelPopups.h"

#include <cmath>

#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/shell/common/MoneyText.h"
#include "app/shell/player/Currencies.h"
#include "engine/content/Terms.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/texts/NumberExt.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/ui/collecting/AnimExploseConfig.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "games/watersort/ads/AdsExt.h"
#include "games/watersort/ads/AdsNative.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WSEvent.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/popups/MachineRewardController.h"
#include "games/watersort/popups/MenuPopups.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/screens/IngameView.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/screens/WaterSortProperty.h"
#include "games/watersort/sound/StreakAudioController.h"
#include "games/watersort/sound/WaterSortSound.h"
#include "games/watersort/streak/StreakManager.h"
#include "games/watersort/streak/WaterSortStreakSaveData.h"
#include "games/watersort/tracking/GameTrackingKey.h"

namespace CoreKavo {

using Feature::Streak::StreakGameSession;

REGISTER_CLASS(PreCompleteLevelPopup);
REGISTER_CLASS(FailedLevelPopup);
REGISTER_CLASS(QuitLevelPopup);
REGISTER_CLASS(CompleteLevelPopup);
REGISTER_CLASS(CompleteLevel2Popup);
REGISTER_CLASS(FailedLevelWSPopup);

// The cast drops the fraction before the floor of 1 is applied: 7.9 pays 7, while 0.4 becomes 0
// and so pays 1.
int LevelReward(float comboScore) {
    return std::max(1, static_cast<int>(comboScore));
}

namespace {

// While the popup stands, rewards fly to their counters over it.
void AllowCollect(bool& pushed) {
    // Collecting is switched on at each call, but the push below happens once per popup. The
    // caller's flag remembers it, so a popup shown again without an EndCollect between does not
    // push twice.
    if (const Ref<zelto::CollectingManager> collecting = zelto::CollectingManager::Ins())
        collecting->SetAllowCollect(true);
    if (!std::exchange(pushed, true)) zelto::CollectingManager::PushAllowPopup();
}

// Pops only what this popup itself pushed. A call without a matching AllowCollect, or a second
// call, does nothing, which keeps the pushes and pops balanced across popups.
void EndCollect(bool& pushed) {
    if (std::exchange(pushed, false)) zelto::CollectingManager::PopAllowPopup();
}

} // namespace

// While a popup stands, the new onComplete is dropped along with the request: only the callback of
// the call that opened it will run.
Ref<PreCompleteLevelPopup> PreCompleteLevelPopup::Show(Callback<> onComplete) {
    if (instance) return instance;
    instance = BasePopup::Show<PreCompleteLevelPopup>("WS_PreCompleteLevelPopup", zelto::PopupShowMethod::NO_QUEUE);
    instance->onComplete = std::move(onComplete);
    return instance;
}

void PreCompleteLevelPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("skeletonGraphic", skeletonGraphic);
    f.Optional("animKey", animKey);
    f.Optional("delayAfterAnim", delayAfterAnim);
    f.Optional("playFxs", playFxs);
    f.Optional("playFxsUI", playFxsUI);
    f.Optional("delayAutoHide", delayAutoHide);
}

void PreCompleteLevelPopup::OnShow() {
    BasePopup::OnShow();
    // The figure stays off while the popup opens, so that its single play starts in OnShowDone,
    // when it can be seen from the first frame.
    if (skeletonGraphic) skeletonGraphic->GetNode().SetActive(false);
}

void PreCompleteLevelPopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (skeletonGraphic) {
        skeletonGraphic->GetNode().SetActive(true);
        // The false plays the animation once instead of looping it.
        skeletonGraphic->SetAnimation(0, animKey, false);
    }
    WaterSortSound::PlaySfx(SfxKey::level_pre_complete_sfx);
    // The bursts wait for the figure on game time; the hide then follows on the clock.
    Tween::Delay(this, delayAfterAnim, [this] {
        // With the default delays the bursts start 1 second after the popup is fully shown, and
        // Hide follows 3 seconds after them. Both tweens belong to this popup, and the second is
        // created only when the first ends.
        for (const auto* list : {&playFxs, &playFxsUI}) {
            for (const Ref<Particles>& fx : *list) {
                if (fx) fx->Play();
            }
        }
        Tween::Delay(this, delayAutoHide, [this] { Hide(); }).Unscaled();
    });
}

void PreCompleteLevelPopup::OnWillHide() {
    BasePopup::OnWillHide();
    // The callback is taken out of the field before it runs. It runs while instance is still set,
    // because only OnHide clears that, so a Show made from inside it gets this closing popup back.
    Callback<> call = std::move(onComplete);
    call();
}

void PreCompleteLevelPopup::OnHide() {
    // Clears the shared reference only when it still points here, so that a popup going away
    // cannot erase a newer one.
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
}

Ref<FailedLevelPopup> FailedLevelPopup::Show() {
    // One at a time: a second loss told while it stands gets the open one.
    if (instance) return instance;
    instance = BasePopup::Show<FailedLevelPopup>("WS_FailedLevelPopup", zelto::PopupShowMethod::NO_QUEUE);
    return instance;
}

void FailedLevelPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("txtPrice", txtPrice);
    f.Optional("txtTitle", txtTitle);
    f.Optional("btnContinue", btnContinue);
    f.Optional("btnContinueAds", btnContinueAds);
    f.Action("OnContinueByCoin", &FailedLevelPopup::OnContinueByCoin);
    f.Action("OnContinueByAd", &FailedLevelPopup::OnContinueByAd);
    f.Action("OnClose", &FailedLevelPopup::OnClose);
    f.Optional("adsNativeHandler", adsNativeHandler);
    f.Optional("animCollect", animCollect);
}

// Switches off the node of each burst configuration found in the world and remembers it for
// OnWillHide to switch back on. The popup's own nodes come on after the sweep; the other way
// round, any of them that the sweep finds would be left dark.
void FailedLevelPopup::AnimCollectHandle() {
    animCollectInactive.clear();
    for (const Ref<zelto::AnimExploseConfig>& anim : World::FindAll<zelto::AnimExploseConfig>()) {
        animCollectInactive.push_back(&anim->GetNode());
        anim->GetNode().SetActive(false);
    }
    for (const Ref<Node>& node : animCollect) {
        if (node) node->SetActive(true);
    }
}

void FailedLevelPopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (adsNativeHandler) adsNativeHandler->Show();
    PlaySfx();
}

void FailedLevelPopup::PlaySfx() {
    WaterSortSound::PlaySfx(SfxKey::level_fail_sfx);
}

void FailedLevelPopup::OnWillHide() {
    // Undoes the sweep of AnimCollectHandle. A node that went away while the popup stood is
    // skipped, and the list is emptied so that a later hide does not wake the same nodes again.
    for (const Ref<Node>& node : animCollectInactive) {
        if (node) node->SetActive(true);
    }
    animCollectInactive.clear();
    if (adsNativeHandler) adsNativeHandler->Hide();
    // The collecting permission ends here, as the popup starts to leave. The win popups below hold
    // theirs until OnHide.
    EndCollect(allowPushed);
    BasePopup::OnWillHide();
}

void FailedLevelPopup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
    // Closes the pair opened by OnEndGame(true) in OnShow. It is sent for every way out, so after
    // a continue it comes in addition to OnContinueGame.
    WSEvent::OnEndGame(false);
}

void FailedLevelPopup::OnShow() {
    BasePopup::OnShow();
    // The popup comes back for each loss of a level that a continue let go on.
    answered = false;
    // Keep this matched with the OnEndGame(false) in OnHide.
    WSEvent::OnEndGame(true);
    zelto::TrackingManager::SendEvent(GameTrackingKey::level_failed);
    WaterSortSound::StopMusic();
    const WaterSortConfig* config = WaterSortConfig::Ins();
    // The price names its currency: the level's screen shows no coins to tell a bare number by.
    if (txtPrice && config)
        txtPrice->SetText(Terms::Format("TXT_WS_PRICE_COINS", config->shopConfig.continueLevel.price.value));
    if (txtTitle) txtTitle->SetText("Level " + WaterSortProperty::MainLevelUI());
    const WaterSortManager* manager = WaterSortManager::Ins();
    if (btnContinueAds && manager && config) {
        // The ad's offer depends on the board having room for one more tube within totalTubes. The
        // coin button is not touched here, so it stays as the layout has it.
        btnContinueAds->SetActive(manager->Board().CanBoosterTube(true, config->totalTubes, 1));
    }
    AnimCollectHandle();
    AllowCollect(allowPushed);
}

// The shared end of both continues, reached only after answered is set. Hide comes before the
// manager is looked up, so the popup closes even when there is no level to give the tube to.
void FailedLevelPopup::Continue() {
    Hide();
    WaterSortManager* manager = WaterSortManager::Ins();
    if (!manager) return;
    // A continue paid for always gets its tube, past the boosters' cap too: the ad's offer already stops there.
    manager->AddUseContinue();
    manager->AddFullTubeEmpty();
    WSEvent::OnContinueGame();
}

void FailedLevelPopup::OnContinueByCoin() {
    // The flag is only read here and is set after the purchase has gone through. A player short of
    // coins gets the toast and can still choose the ad or close the popup.
    if (answered) return;
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (!config || !config->shopConfig.continueLevel.CanBuy()) {
        ToastPopup::Show("Not enough currency to continue!");
        return;
    }
    // A result of zero or less counts as a purchase that did not happen: no tube is given, nothing
    // is tracked, and the popup keeps waiting for an answer.
    if (config->shopConfig.continueLevel.Buy() <= 0) return;
    zelto::TrackingManager::SendEvent(GameTrackingKey::purchase_tube);
    answered = true;
    Continue();
}

void FailedLevelPopup::OnContinueByAd() {
    // Nothing on this path can be refused as a purchase can, so the flag is taken on entry and a
    // second call ends here.
    if (std::exchange(answered, true)) return;
    StreakAudioController::PlayAdsContinueMusic();
    zelto::TrackingManager::SendEvent(GameTrackingKey::ads_tube);
    Continue();
}

void FailedLevelPopup::OnClose() {
    if (std::exchange(answered, true)) return;
    // The native ad is hidden before GiveUp, ahead of the OnWillHide that would also hide it.
    if (adsNativeHandler) adsNativeHandler->Hide();
    GiveUp();
}

// Static, because QuitLevelPopup ends a level through it as well, with no failed popup open. It
// closes popups with HideAll rather than Hide for the same reason.
void FailedLevelPopup::GiveUp() {
    // A level played from the lobby has no run to settle: it goes back there, not to an empty ladder.
    if (StreakGameSession::selectedMode == StreakGameSession::NoChallenge) {
        Popups::HideAll();
        WaterSortPhase::BackToLobby();
        return;
    }
    // The loss is marked in the save before anything on screen changes, so the mark is already
    // there when ShowFailStreak runs.
    WaterSortStreakSaveData::Ins()->SetCachedResetStreak(true);
    // Must stay ahead of ShowFailStreak, or it would also sweep away any popup which that call
    // puts up.
    Popups::HideAll();
    // The rung at stake leaves the level's top, where the ladder's money and boosters stand, as it does for a win.
    IngameView::ToggleStreakNode(false);
    StreakManager::ShowFailStreak();
}

namespace {

// The count-up's text: the prefix and the short number of the value rounded, halves to even.
std::string RewardText(const std::string& prefix, float value, int digit, int precision) {
    return prefix + NumberExt::ToShortString(static_cast<int64_t>(std::nearbyint(value)), digit, precision);
}

// Logs and closes the popup when the level has no configuration.
bool HasLevel(int level, zelto::BasePopup& popup) {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (config && config->FindLevel(level)) return true;
    GameLog::Error(fmt::format("CompleteLevelWSPopup::UpdateUI:: Level config not found for level {}", level));
    popup.Hide();
    return false;
}

} // namespace

Ref<CompleteLevelPopup> CompleteLevelPopup::Show(int level, float comboScore) {
    if (instance) return instance;
    const Ref<CompleteLevelPopup> popup =
        BasePopup::Show<CompleteLevelPopup>("WS_CompleteLevelPopup", zelto::PopupShowMethod::NO_QUEUE);
    // The level and the reward are filled in only after the base Show returns, so OnShow must not
    // rely on them. The reward is first read in OnShowDone, for the count-up.
    popup->level = level;
    popup->reward = LevelReward(comboScore);
    // Set before HasLevel, because a missing level hides the popup and OnHide then clears
    // instance. Set afterwards, it could keep pointing at a popup that is already closed, and
    // later shows would return that one.
    instance = popup;
    HasLevel(level, *popup);
    return popup;
}

// Labels and nodes are bound as Optional and the methods below test them before use; new code that
// touches them needs the same test.
void CompleteLevelPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("txtRewardValue", txtRewardValue);
    f.Optional("txtClaimX", txtClaimX);
    f.Optional("btnHome", btnHome);
    f.Optional("objLock", objLock);
    f.Optional("machineRewardController", machineRewardController);
    f.Optional("nativeAds", nativeAds);
    f.Optional("delayHide", delayHide);
    f.Optional("delayShowHome", delayShowHome);
    f.Optional("timeCoinUp", timeCoinUp);
    f.Optional("digit", digit);
    f.Optional("precision", precision);
    f.Optional("prefixReward", prefixReward);
    f.Action("OnContinueClick", &CompleteLevelPopup::OnContinueClick);
    f.Action("OnHomeClick", &CompleteLevelPopup::OnHomeClick);
    f.Action("OnAdsClicked", &CompleteLevelPopup::OnAdsClicked);
    f.Action("OnAdsRewarded", &CompleteLevelPopup::OnAdsRewarded);
    f.Action("OnAdsCanceled", &CompleteLevelPopup::OnAdsCanceled);
}

void CompleteLevelPopup::OnShow() {
    BasePopup::OnShow();
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->ClearLevel();
    // The paid reward flies to its counter over this popup.
    AllowCollect(allowPushed);
    if (objLock) objLock->SetActive(false);
    if (btnHome) btnHome->SetActive(false);
    if (txtRewardValue) txtRewardValue->SetText(prefixReward + "0");
    if (machineRewardController) {
        // The controller reports each change of its value here. The latest one is kept as the
        // multiplier, so the amount OnAdsRewarded pays agrees with the text on the claim label.
        machineRewardController->OnUpdateUI.Add(this, [this](int value, const std::string& text, bool) {
            multiplier = value;
            if (txtClaimX) txtClaimX->SetText("Claim " + text);
        });
    }
}

void CompleteLevelPopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (machineRewardController) machineRewardController->StartMachine();
    WaterSortSound::PlaySfx(SfxKey::level_complete_sfx);
    Tween::Delay(this, delayShowHome, [this] {
        // A claim made during the wait leaves the home button hidden, since the popup is already
        // on its way out.
        if (!btnHome || collectDone) return;
        btnHome->SetActive(true);
        if (const Ref<CanvasGroup> group = btnHome->Get<CanvasGroup>()) {
            // Without a CanvasGroup the button simply appears; with one it fades in over half a
            // second from fully clear.
            group->SetAlpha(0);
            Tween::Fade(group, 1, 0.5f);
        }
    }).Unscaled();
    if (nativeAds) nativeAds->Show();
    CountUp(0, reward);
}

void CompleteLevelPopup::OnWillHide() {
    BasePopup::OnWillHide();
    if (nativeAds) nativeAds->Hide();
}

// Only the text moves; the money is paid elsewhere. OutSine runs fast at first and slows towards
// the final number. The label is tested once here, and the steps then use it directly.
void CompleteLevelPopup::CountUp(int from, int to) {
    if (!txtRewardValue) return;
    Tween::Float(this, static_cast<float>(from), static_cast<float>(to), timeCoinUp, [this](float value) {
        txtRewardValue->SetText(RewardText(prefixReward, value, digit, precision));
    }).Ease(Ease::OutSine);
}

// Stopping the needle as the ad is asked for holds the multiplier the player saw; OnAdsCanceled
// sets it going again.
void CompleteLevelPopup::OnAdsClicked() {
    if (machineRewardController) machineRewardController->StopMachine();
}

void CompleteLevelPopup::OnAdsCanceled() {
    if (machineRewardController) machineRewardController->StartMachine();
}

void CompleteLevelPopup::OnAdsRewarded() {
    // Shares its flag with OnContinnue, so whichever claim comes first is paid and the other does
    // nothing.
    if (std::exchange(collectDone, true)) return;
    if (machineRewardController) machineRewardController->StopMachine();
    // Pays the whole multiplied amount in one go, not a bonus on top of the plain reward. With a
    // reward of 20 and a multiplier of 3 it pays 60, and the label counts on from 20 to 60.
    Cash::AddValue(static_cast<double>(multiplier) * reward, "level_complete_ad", "WATER_SORT", true);
    if (objLock) objLock->SetActive(true);
    HideAfter(true);
    CountUp(reward, multiplier * reward);
}

// The plain claim: the reward is paid without the multiplier, whatever the needle shows. Only the
// first claim's nextLevel counts, unlike in CompleteLevel2Popup.
void CompleteLevelPopup::OnContinnue(bool nextLevel) {
    if (std::exchange(collectDone, true)) return;
    Cash::AddValue(reward, "level_complete", "WATER_SORT", true);
    // The lock goes on once the claim is accepted and stays on through the delay before the popup
    // hides.
    if (objLock) objLock->SetActive(true);
    HideAfter(nextLevel);
}

void CompleteLevelPopup::HideAfter(bool nextLevel) {
    GameLog::Info(fmt::format("Hide after {}", delayHide), LogTag::Gameplay);
    // The delay belongs to App, not to the popup, so the game still moves on if the popup goes
    // away first. For that reason it captures only nextLevel and looks up instance again at the
    // end.
    Tween::Delay(App, delayHide, [nextLevel] {
        // The interstitial is asked for before the phase changes, and the popup hides last, so it
        // still covers the screen while the next phase begins.
        AdsExt::ShowInterstitial(GameTrackingKey::level_completed, "");
        if (nextLevel) {
            WaterSortPhase::ContinueEndGame();
        } else {
            WaterSortPhase::BackToLobby();
        }
        if (instance) instance->Hide();
    }).Unscaled();
}

void CompleteLevelPopup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    // Ends the permission only once the popup is gone, so a reward still in flight can land while
    // it closes.
    EndCollect(allowPushed);
    BasePopup::OnHide();
}

Ref<CompleteLevel2Popup> CompleteLevel2Popup::Show(int level) {
    if (instance) return instance;
    const Ref<CompleteLevel2Popup> popup =
        BasePopup::Show<CompleteLevel2Popup>("WS_CompleteLevel2Popup", zelto::PopupShowMethod::NO_QUEUE);
    popup->level = level;
    instance = popup;
    // A missing level leaves rewardId at -1 and the amount at 0, and returns before the
    // configuration is read below.
    if (!HasLevel(level, *popup)) return popup;
    const LevelDetailConfig* config = WaterSortConfig::Ins()->FindLevel(level);
    // A level with overrideReward set pays its own decoReward; the others pay the common
    // levelCompleteReward.
    const CurrencyReward& reward =
        config->overrideReward ? config->decoReward : WaterSortConfig::Ins()->levelCompleteReward;
    popup->rewardId = reward.contentId;
    // Drawn once and stored, so the number counted up and the amount paid are the same.
    popup->rewardAmount = reward.amount.RandomInt();
    return popup;
}

void CompleteLevel2Popup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("txtRewardValue", txtRewardValue);
    f.Optional("btnContinue", btnContinue);
    f.Optional("canvasButtons", canvasButtons);
    f.Optional("objLock", objLock);
    f.Optional("nativeAds", nativeAds);
    f.Optional("delayHide", delayHide);
    f.Optional("delayShowContinue", delayShowContinue);
    f.Optional("timeCoinUp", timeCoinUp);
    f.Optional("digit", digit);
    f.Optional("precision", precision);
    f.Optional("prefixReward", prefixReward);
    f.Action("OnContinueClick", &CompleteLevel2Popup::OnContinueClick);
    f.Action("OnHomeClick", &CompleteLevel2Popup::OnHomeClick);
}

void CompleteLevel2Popup::OnShow() {
    BasePopup::OnShow();
    // As the combo's reward: the board goes from under the popup, and the paid reward flies over it.
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->ClearLevel();
    AllowCollect(allowPushed);
    if (objLock) objLock->SetActive(false);
    if (btnContinue) btnContinue->SetActive(false);
    if (canvasButtons) {
        // The whole button group starts fully clear and the continue button is off as well; the
        // delayed step in OnShowDone brings both back.
        if (const Ref<CanvasGroup> group = canvasButtons->Get<CanvasGroup>()) group->SetAlpha(0);
    }
    if (txtRewardValue) txtRewardValue->SetText(prefixReward + "0");
}

void CompleteLevel2Popup::OnShowDone() {
    BasePopup::OnShowDone();
    WaterSortSound::PlaySfx(SfxKey::level_complete_sfx);
    Tween::Delay(this, delayShowContinue, [this] {
        if (btnContinue) btnContinue->SetActive(true);
        if (canvasButtons) {
            if (const Ref<CanvasGroup> group = canvasButtons->Get<CanvasGroup>()) Tween::Fade(group, 1, 0.5f);
        }
    }).Unscaled();
    if (nativeAds) nativeAds->Show();
    if (txtRewardValue) {
        Tween::Float(this, 0, static_cast<float>(rewardAmount), timeCoinUp, [this](float value) {
            txtRewardValue->SetText(RewardText(prefixReward, value, digit, precision));
        }).Ease(Ease::OutSine);
    }
}

void CompleteLevel2Popup::OnContinnue(bool toNext) {
    // These steps stand before the collectDone test, so they run on every tap, while the payment
    // and the delayed move happen once.
    if (objLock) objLock->SetActive(true);
    if (nativeAds) nativeAds->Hide();
    // A later tap still changes where the popup leads.
    nextLevel = toNext;
    if (std::exchange(collectDone, true)) return;
    GetReward(rewardAmount, multiplier);
    HideAfter();
}

void CompleteLevel2Popup::GetReward(int amount, int times) {
    const Ref<zelto::Currency> currency = zelto::UserCurrency::Get(rewardId);
    // An unknown id costs the player the payment but not the way out: the caller still runs
    // HideAfter.
    if (!currency) {
        GameLog::Error(fmt::format("No currency {} to pay the level's reward", rewardId));
        return;
    }
    // The product is taken as a double, so it cannot overflow an int. An amount of 50 paid once
    // goes out as 50 under level_complete; paid twice over, it is 100 under level_complete_ad.
    currency->AddValue(std::nearbyint(static_cast<double>(amount) * times), true,
                       times > 1 ? "level_complete_ad" : "level_complete", "WATER_SORT");
}

void CompleteLevel2Popup::HideAfter() {
    GameLog::Info(fmt::format("Hide after {}", delayHide), LogTag::Gameplay);
    Tween::Delay(App, delayHide, [] {
        AdsExt::ShowInterstitial(GameTrackingKey::level_completed, "");
        // When the popup is already gone its choice is gone with it, and the next level is taken
        // as the answer.
        const bool next = !instance || instance->nextLevel;
        if (next) {
            WaterSortPhase::ContinueEndGame();
        } else {
            WaterSortPhase::BackToLobby();
        }
        if (instance) instance->Hide();
    }).Unscaled();
}

void CompleteLevel2Popup::OnWillHide() {
    BasePopup::OnWillHide();
    // Also covers a close without a claim, such as the one for a missing level; after a claim,
    // OnContinnue has already hidden the ad.
    if (nativeAds) nativeAds->Hide();
}

void CompleteLevel2Popup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    EndCollect(allowPushed);
    BasePopup::OnHide();
}

Ref<FailedLevelWSPopup> FailedLevelWSPopup::Show(Callback<> onTryAgain, Callback<> onHome) {
    if (instance) return instance;
    const Ref<FailedLevelWSPopup> popup =
        BasePopup::Show<FailedLevelWSPopup>("WS_FailedLevelPopup2", zelto::PopupShowMethod::NO_QUEUE);
    // Both callbacks belong to the call that opened the popup. A Show made while it stands returns
    // earlier, and its callbacks are dropped.
    popup->onTryAgain = std::move(onTryAgain);
    popup->onHome = std::move(onHome);
    instance = popup;
    return popup;
}

void FailedLevelWSPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("txtTitle", txtTitle);
    f.Optional("btnContinue", btnContinue);
    f.Optional("immersiveAd", immersiveAd);
    f.Action("OnTryAgain", &FailedLevelWSPopup::OnTryAgain);
    f.Action("OnClose", &FailedLevelWSPopup::OnClose);
    f.Action("OnContinue", &FailedLevelWSPopup::OnContinue);
}

void FailedLevelWSPopup::OnShow() {
    BasePopup::OnShow();
    WSEvent::OnEndGame(true);
    zelto::TrackingManager::SendEvent(GameTrackingKey::level_failed);
    WaterSortSound::StopMusic();
    if (txtTitle) txtTitle->SetText("Level " + WaterSortProperty::MainLevelUI());
    const WaterSortManager* manager = WaterSortManager::Ins();
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (btnContinue && manager && config) {
        // The same room test as in FailedLevelPopup: the offer shows only if the board can take
        // one more tube.
        btnContinue->SetActive(manager->Board().CanBoosterTube(true, config->totalTubes, 1));
    }
}

void FailedLevelWSPopup::OnShowDone() {
    BasePopup::OnShowDone();
    WaterSortSound::PlaySfx(SfxKey::level_fail_sfx);
    if (immersiveAd) immersiveAd->SetActive(true);
}

// The three answers share one flag, so only the first of them acts.
void FailedLevelWSPopup::OnTryAgain() {
    if (std::exchange(answered, true)) return;
    AdsExt::ShowInterstitial(GameTrackingKey::level_restart, AdsExt::Placement("_restart_level"));
    // The callback is moved to a local before Hide, so it no longer depends on the popup's fields
    // once the popup is closing, and it runs after Hide has been called.
    Callback<> call = std::move(onTryAgain);
    Hide();
    call();
}

void FailedLevelWSPopup::OnClose() {
    if (std::exchange(answered, true)) return;
    AdsExt::ShowInterstitial(GameTrackingKey::level_quit, AdsExt::Placement("_quit_level"));
    Callback<> call = std::move(onHome);
    Hide();
    call();
}

// Resumes the same level, so neither callback is called. The steps match
// FailedLevelPopup::Continue: close, count the continue, add the empty tube, then announce that
// play goes on.
void FailedLevelWSPopup::OnContinue() {
    if (std::exchange(answered, true)) return;
    zelto::TrackingManager::SendEvent(GameTrackingKey::ads_tube);
    Hide();
    WaterSortManager* manager = WaterSortManager::Ins();
    if (!manager) return;
    manager->AddUseContinue();
    manager->AddFullTubeEmpty();
    WSEvent::OnContinueGame();
}

void FailedLevelWSPopup::OnHide() {
    if (instance.Get() == this) instance = nullptr;
    if (immersiveAd) immersiveAd->SetActive(false);
    BasePopup::OnHide();
    // Sent for each of the three answers, to match the OnEndGame(true) of OnShow.
    WSEvent::OnEndGame(false);
}

Ref<QuitLevelPopup> QuitLevelPopup::Show() {
    return BasePopup::Show<QuitLevelPopup>("WS_QuitLevel", zelto::PopupShowMethod::NO_QUEUE);
}

void QuitLevelPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("txtSafeMoney", txtSafeMoney);
    f.Optional("txtMessage", txtMessage);
    f.Optional("safeMoneyNodes", safeMoneyNodes);
    f.Action("OnGiveUp", &QuitLevelPopup::OnGiveUp);
    f.Action("OnKeepPlaying", &QuitLevelPopup::OnKeepPlaying);
}

void QuitLevelPopup::OnShow() {
    BasePopup::OnShow();
    // Any mode but NoChallenge has a run at stake. That one fact picks both the message and
    // whether the nodes about the kept money are shown, so the two cannot disagree.
    const bool run = StreakGameSession::selectedMode != StreakGameSession::NoChallenge;
    if (txtMessage) txtMessage->SetTerm(run ? "TXT_WS_QUIT" : "TXT_WS_QUIT_NO_RUN");
    for (const Ref<Node>& node : safeMoneyNodes) {
        if (node) node->SetActive(run);
    }
    if (txtSafeMoney) txtSafeMoney->SetText(MoneyText(StreakManager::SafeMoney()));
    StreakAudioController::PlayLevelQuitConfirm();
    StreakAudioController::PlayFailOrQuitMusic();
}

void QuitLevelPopup::OnGiveUp() {
    if (std::exchange(answered, true)) return;
    // No Hide is needed here, since GiveUp closes all popups on both of its paths.
    FailedLevelPopup::GiveUp();
}

void QuitLevelPopup::OnKeepPlaying() {
    if (std::exchange(answered, true)) return;
    // Nothing but the popup changes: the level and any run stay as they were.
    Hide();
}

} // namespace CoreKavo
