/*
 * Runs the pre-level popup of two matching modes from one base class, with their differences held
 * in two constant LevelPlayForm tables. Opening the popup writes the level label, resets the loss
 * counter and clears the play space. A play tap closes it, checks for a life, and then goes
 * through the loading popup, the start listener and the level entry in the order the form sets. A
 * back tap closes it and, away from home, leaves for the home view. The form's showing pointer
 * leads to the mode's static isShow, set in OnShow and cleared in OnHide.
 */
#include "games/tilematch/popups/LevelPlayPopup.h"

#include <string>

#include <fmt/format.h>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/screens/PairInGameView.h"
#include "games/tilematch/shell/AdsLevelHandler.h"
#include "games/tilematch/shell/Home.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shell/SoundManager.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/shop/ShopPopups.h"

namespace tilematch::popups {

// Only levelText is required, which is why OnShow uses it without a null test; the optional nodes
// are tested before use.
void LevelPlayPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("bg", bg);
    f.Optional("contentRaycast", contentRaycast);
    f.Optional("animatorPlay", animatorPlay);
    f.Required("levelText", levelText);
    f.Optional("comingSoonText", comingSoonText);
    f.Optional("uIRewardAdsSkipLevel", uIRewardAdsSkipLevel);
    f.Action("PlayButtonClick", &LevelPlayPopupBase::PlayButtonClick);
    f.Action("BackButtonClick", &LevelPlayPopupBase::BackButtonClick);
}

// The background belongs to the in-level case: SetParams(false, true), a restart from inside a
// level, turns it on, and opening from home turns it off.
void LevelPlayPopupBase::SetParams(bool home, bool restart) {
    inHome = home;
    isRestart = restart;
    if (bg) bg->SetActive(!inHome);
}

void LevelPlayPopupBase::OnStart() {
    // The triple mode's skip offer is never shown here; its counters run in the level's loss popups.
    if (!form.keepsSkipOffer && uIRewardAdsSkipLevel) uIRewardAdsSkipLevel->SetActive(false);
    const shell::MatchSaveRecord* save = form.record();
    // Away from home with a streak running, the node is hidden, returns after 1 second with a
    // 0.8-second punch, and the sound plays as the punch ends, 1.8 seconds after the start.
    if (!inHome && save && save->curFortuneStreak > 0 && animatorPlay) {
        Log::Info("{}", "Play popup");
        animatorPlay->SetActive(false);
        Tween::Delay(this, 1, [this] {
            animatorPlay->SetActive(true);
            Tween::PunchScale(animatorPlay, Vec3(0.12f), 0.8f);
            Tween::Delay(this, 0.8f,
                         [this] { tilematch::shell::PlayEffect(form.shell.soundDatabase, "sparkleSound"); });
        });
    }
}

void LevelPlayPopupBase::OnShow() {
    BasePopup::OnShow();
    if (contentRaycast) contentRaycast->SetActive(false);
    levelText->SetText(fmt::format("Level {}", form.level()));
    // The pair mode's LevelFailedPopup adds one to this counter each time it shows, so opening
    // this popup starts the count again from zero.
    UserProperty::userContLose.Set(0);
    form.clearPlaySpace();
    *form.showing = true;
    if (uIRewardAdsSkipLevel) uIRewardAdsSkipLevel->SetDataUIRewardAdsSkiplevel(inHome);
}

void LevelPlayPopupBase::OnShowDone() {
    BasePopup::OnShowDone();
    // Undoes the switch-off in OnShow, so contentRaycast stays inactive for as long as the popup
    // is opening.
    if (contentRaycast) contentRaycast->SetActive(true);
}

void LevelPlayPopupBase::OnHide() {
    BasePopup::OnHide();
    *form.showing = false;
}

// StartListener returns a reference to the derived class's own callback field, so the base can
// notify either mode; an empty callback is skipped.
void LevelPlayPopupBase::Listen(bool started) {
    if (Callback<bool>& listener = StartListener()) listener(started);
}

void LevelPlayPopupBase::PlayButtonClick() {
    // Cleared before the level is entered, in both modes, since the pair mode's QuitFlow reads
    // this flag to decide whether the fortune path is reset.
    Match3::ShellServices::Ins().SetDPMode(false);
    Hide();
    HandleEnterLevel();
}

void LevelPlayPopupBase::HandleEnterLevel() {
    shell::MatchSaveRecord* save = form.record();
    // Either a life or running protection is enough: 0 lives with 30 seconds of protection left
    // enters the level, while 0 lives with no save record goes to the life shop.
    if (Life::Value() <= 0 && (!save || save->healthProtectTime.DiffSeconds() <= 0)) {
        form.lifeShop(isRestart);
        return;
    }
    // The offer gets an empty callback, so the steps below don't hang on the ad's end.
    if (isRestart) OfferInterstitial(form.restartAd);
    // Exactly one of the two Listen(true) calls runs, on opposite values of the same flag.
    if (form.listenerFirst) Listen(true);
    shell::MatchLoadingPopup::Show(form.shell, 5, {});
    if (inHome) form.showInGame();
    if (!form.listenerFirst) Listen(true);
    form.enterLevel(isRestart);
    // The level has already been entered here; without a record only the bookkeeping is skipped.
    if (!save) return;
    save->EnterGame();
    // Level 9 leaves the offer count alone; level 10 is the first to raise and save it.
    if (form.level() > 9) {
        save->SpecialOfferCount += 1;
        save->Save();
    }
}

void LevelPlayPopupBase::OfferInterstitial(std::string_view placement) const {
    if (form.adsFromLevel) return shell::AdsLevelHandler::CheckInterstitialAds(form.shell, std::string(placement), {});
    Match3::CustomAdsManager::ShowInterstitialAds(std::string(placement), {});
}

// At home the method ends after Hide, so the pair's listener hears nothing there, while the
// triple's has already been told.
void LevelPlayPopupBase::BackButtonClick() {
    if (!form.listenerFirst) Listen(false);
    Hide();
    if (inHome) return;
    if (isRestart) OfferInterstitial(form.quitAd);
    if (form.listenerFirst) Listen(false);
    form.goHome();
}

} // namespace tilematch::popups

namespace Match3 {
REGISTER_CLASS(LevelPlayPopup);

namespace {
// The entries are positional and must follow the field order of LevelPlayForm. The base keeps only
// a reference to the form, so it has to outlive each popup, which its namespace scope ensures.
const tilematch::popups::LevelPlayForm kTripleForm{
    tilematch::kMatch3Shell,
    [] { return UserProperty::Match3Level(); },
    []() -> tilematch::shell::MatchSaveRecord* { return Match3SaveData::Ins().Get(); },
    false,
    false,
    "end",
    "end",
    false,
    [](bool isRestart) { ShopLifePopup::Show(true, false, false, isRestart); },
    [] { InGameView::Show(); },
    [](bool isRestart) { GameBroker::EnterLevel(isRestart, false); },
    [] { GameBroker::ClearPlaySpace(); },
    [] {
        // The updater is tested for null, and its delay is set before GoHome starts the way back.
        if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(tilematch::kMatch3Shell)) {
            updater->SetAnimAction(0.2f);
        }
        ShellServices::Ins().GoHome();
    },
    &LevelPlayPopup::isShow};
} // namespace

LevelPlayPopup::LevelPlayPopup() : LevelPlayPopupBase(kTripleForm) {}

Ref<LevelPlayPopup> LevelPlayPopup::Show(bool inHome, bool isRestart) {
    return ShowWithParamsAndMethod<LevelPlayPopup>("LevelPlay", zelto::PopupShowMethod::NO_QUEUE, inHome, isRestart);
}

void LevelPlayPopup::Describe(Fields& f) {
    LevelPlayPopupBase::Describe(f);
    f.Action("ShowComingSoon", &LevelPlayPopup::ShowComingSoon);
}

void LevelPlayPopup::ShowComingSoon() {
    if (comingSoonText) comingSoonText->SetActive(true);
}

} // namespace Match3

namespace Ziriz2 {
REGISTER_CLASS(LevelPlayPopup);

namespace {
// Unlike the triple form, this one passes true as the second argument of EnterLevel and sets all
// three flags, so its ads go through AdsLevelHandler.
const tilematch::popups::LevelPlayForm kPairForm{
    tilematch::kZiriz2Shell, [] { return UserProperty::MatchLevel(); },
    []() -> tilematch::shell::MatchSaveRecord* { return MatchSaveData::Ins().Get(); }, true, true, "restart_level",
    "quit_level", true,
    // The pair mode's life shop never opens: without a life the tap only closes the popup.
    [](bool isRestart) { ShopLifePopup::Show(true, false, false, isRestart); }, [] { InGameView::Show(); },
    [](bool isRestart) { GameBroker::EnterLevel(isRestart, true); }, [] { GameBroker::ClearPlaySpace(); },
    [] { tilematch::shell::Home::BackToHome(tilematch::kZiriz2Shell); }, &LevelPlayPopup::isShow};
} // namespace

LevelPlayPopup::LevelPlayPopup() : LevelPlayPopupBase(kPairForm) {}

Ref<LevelPlayPopup> LevelPlayPopup::Show(bool inHome, bool isRestart) {
    return ShowWithParamsAndMethod<LevelPlayPopup>("LevelPlay", zelto::PopupShowMethod::NO_QUEUE, inHome, isRestart);
}

} // namespace Ziriz2
