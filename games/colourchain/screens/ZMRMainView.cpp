/*
 * Runs the mode's menu and starts its ladders. A show resets the music, the cash and the Continue
 * button, and the first one in a run of the app also reopens what was left unfinished. The ladder
 * buttons and a completed purchase lead to one start routine, which saves the mode, starts the
 * session and opens the ladder popup. An open ladder popup blocks a new start, so two runs can't
 * overlap.
 */
#include "games/colourchain/screens/ZMRMainView.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakTrackingDefine.h"
#include "app/shell/common/GameUIManager.h"
#include "app/shell/modes/GameModeNavigator.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/PaidGames.h"
#include "engine/content/Terms.h"
#include "engine/core/async/Waits.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/store/purchases/ShippedProducts.h"
#include "games/colourchain/fx/LightSwing.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/screens/GameBroker.h"
#include "games/colourchain/screens/SettingPopup_ZMR.h"
#include "games/colourchain/sound/SoundManager.h"
#include "games/colourchain/streak/StreakCompletePopup.h"
#include "games/colourchain/streak/StreakGameSession.h"
#include "games/colourchain/streak/StreakPayout.h"
#include "games/colourchain/streak/StreakPopup.h"
#include "games/colourchain/streak/ZMRStreakConfig.h"

namespace ZMR {

REGISTER_CLASS(ZMRMainView);

void ZMRMainView::Describe(Fields& f) {
    BaseView::Describe(f);
    f.Optional("titleAnim", titleAnim);
    f.Optional("cashText", cashText);
    f.Optional("lights", lights);
    f.Optional("continueButton", continueButton);
    f.Optional("continueCaption", continueCaption);
    f.Action("OnFreeModeClick", &ZMRMainView::OnFreeModeClick);
    f.Action("OnRewardedModeClick", &ZMRMainView::OnRewardedModeClick);
    f.Action("PlayMode16_10Mil", &ZMRMainView::PlayMode16_10Mil);
    f.Action("PlayMode24_10Mil", &ZMRMainView::PlayMode24_10Mil);
    f.Action("DiscardSavedStreak", &ZMRMainView::DiscardSavedStreak);
    f.Action("OnContinueBtnClick", &ZMRMainView::OnContinueBtnClick);
    f.Action("OnHomeBtnClick", &ZMRMainView::OnHomeBtnClick);
    f.Action("OnSettingBtnClick", &ZMRMainView::OnSettingBtnClick);
}

void ZMRMainView::OnEnable() {
    // The handler captures this view, so OnDisable has to take it out again under the same scope
    // and owner.
    GameBroker::Subscribe("PurchaseCompleted", this, [this] { PurchaseCompleted(); });
}

void ZMRMainView::OnDisable() {
    GameBroker::Unsubscribe("PurchaseCompleted", this);
}

void ZMRMainView::OnShow() {
    BaseView::OnShow();
    // The view can be shown again after going home; without this its home and Continue buttons
    // would stay dead.
    leaving = false;
    Feature::Streak::StreakGameSession::gameMode = Feature::Streak::StreakTrackingDefine::kZantoMellRik;
    if (const Ref<Camera> camera = Camera::Main()) camera->orthographicSize = 12;
    SoundManager::StopBGMusicIngame();
    SoundManager::PlayBGMusicHome();
    UpdateCash();
    ShowHeldRun();
    StartRoutine(this, AnimateTitleText());
    for (const Ref<Node>& light : lights) {
        if (light) StartLightSequence(*light);
    }
    // The part above runs on each show, the part below once, as the flag is static.
    if (!std::exchange(isFirstLoad, false)) return;
    // An owed prize goes ahead of a saved run. If both are there, the run isn't resumed now and
    // stays reachable through Continue.
    if (StreakPayout::Pending() > 0) {
        StreakCompletePopup::Show(StreakPayout::Pending(), true);
    } else if (ZMR_UserSaveData::Ins()->HasStreakContinueData) {
        ResumeSavedStreak();
    }
}

void ZMRMainView::ResumeSavedStreak() {
    // The popup opens only if the restore succeeds, so it never shows a run that wasn't brought
    // back.
    if (StreakGameSession::RestoreContinuation()) StreakPopup::ShowResume();
}

void ZMRMainView::OnContinueBtnClick() {
    if (leaving || StreakPopup::Ins() || !ZMR_UserSaveData::Ins()->HasStreakContinueData) return;
    SoundManager::PlayInGameMusic();
    ResumeSavedStreak();
}

void ZMRMainView::ShowHeldRun() {
    if (!continueButton) return;
    const Ref<ZMR_UserSaveData> save = ZMR_UserSaveData::Ins();
    continueButton->SetActive(save->HasStreakContinueData);
    if (!save->HasStreakContinueData || !continueCaption) return;
    const ZMRStreakConfig* config = ZMRStreakConfig::Ins();
    // Without a config or prizes for the saved mode, rungs is 0 and back() is not touched; the
    // caption then gets $0 and rung 1 of 0.
    const std::vector<StreakPrizeData>* prizes = config ? config->GetPrizes(save->StreakContinueMode) : nullptr;
    const int rungs = prizes ? static_cast<int>(prizes->size()) : 0;
    const int64_t top = rungs > 0 ? prizes->back().Money : 0;
    // The saved streak counts from zero, the caption from one: with 16 prizes, streak 4 shows rung
    // 5 and streak 16 stays at 16. The inner max keeps the upper bound at 1 or more, as clamp
    // needs low not above high.
    const int rung = std::clamp(save->StreakContinueCurrentStreak + 1, 1, std::max(rungs, 1));
    continueCaption->SetText(
        fmt::format(fmt::runtime(Terms::Get("TXT_ZMR_CONTINUE_RUN")), ShortMoney(top), rung, rungs));
}

std::string ZMRMainView::ShortMoney(int64_t money) {
    // Only whole units are shortened: 5,000,000 gives $5M, 1,500,000 gives $1500K, and 1,250 goes
    // on to the comma form.
    if (money >= 1'000'000 && money % 1'000'000 == 0) return fmt::format("${}M", money / 1'000'000);
    if (money >= 1'000 && money % 1'000 == 0) return fmt::format("${}K", money / 1'000);
    return "$" + GameUIManager::CommaFormat(money);
}

void ZMRMainView::DiscardSavedStreak() {
    StreakGameSession::ClearSavedContinuation();
    StreakGameSession::ResetAll();
    // Comes after the clearing, so that the button is hidden by the emptied save.
    ShowHeldRun();
}

void ZMRMainView::UpdateCash() {
    if (cashText) cashText->SetText("$" + GameUIManager::CommaFormat(static_cast<long long>(Cash::Value())));
}

Routine ZMRMainView::AnimateTitleText() {
    if (!titleAnim) co_return;
    titleAnim->SetAnimation(0, "Start", false);
    // The loop waits out the opening animation's own length, so replacing that animation needs no
    // change here.
    co_await Seconds(titleAnim->Duration("Start"));
    titleAnim->SetAnimation(0, "Loop", true);
}

void ZMRMainView::OnStreakModeBtnClick(int modeNum) {
    // Checked before the sounds and the save, so a refused start leaves the saved mode as it was.
    if (StreakPopup::Ins()) return;
    SoundManager::PlayEnterMilestone(modeNum);
    SoundManager::PlayInGameMusic();
    const Ref<ZMR_UserSaveData> save = ZMR_UserSaveData::Ins();
    save->ModeNum = modeNum;
    save->Save();
    StreakGameSession::StartMode(modeNum);
    StreakGameSession::SaveModeSelection();
    StreakPopup::Show();
    // Continue is refreshed last, once the new selection has been saved.
    ShowHeldRun();
}

void ZMRMainView::PurchaseCompleted() {
    // The deal game's handler marks every product but the two ladder packs as the no-ads offer.
    if (GameUIManager::isNoAds) return;
    // Read once, so that the product spent, the mode started and the event sent agree.
    const bool large = GameUIManager::isPlayMode24_10Mil;
    // An order approved while a ladder is open leaves its game owed rather than spending it on a run that can't start.
    if (StreakPopup::Ins()) return;
    // The game that the grant counted is spent on the run, saved with its start.
    if (!PaidGames::SpendOn(
            large ? zelto::ShippedProducts::TenMillion24.productId : zelto::ShippedProducts::TenMillion16.productId,
            [this, large] { OnStreakModeBtnClick(large ? 3 : 2); }))
        return;
    zelto::tracking::TrackingManager::SendEvent(large ? "zantorik_iap_10m" : "zantorik_iap_5m");
}

void ZMRMainView::StartLightSequence(Node& light) {
    SwingLight(light, lightRandom, 0.5f, 1.0f);
}

void ZMRMainView::OnHomeBtnClick() {
    // Latched until the next show, so a double click asks to go home once.
    if (std::exchange(leaving, true)) return;
    GameModeNavigator::GoHomeFrom(GameModeEnum::ZMR);
}

void ZMRMainView::OnSettingBtnClick() {
    SettingPopup_ZMR::Show();
}

} // namespace ZMR
