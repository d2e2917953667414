#include "games/tilematch/popups/LevelPlayPopup.h"

#include <fmt/format.h>

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/shell/AdsLevelHandler.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shell/UserDataUpdateHandler.h"
#include "games/tilematch/shop/ShopPopups.h"

namespace Match3 {
REGISTER_CLASS(LevelPlayPopup);

Ref<LevelPlayPopup> LevelPlayPopup::Show(bool inHome, bool isRestart) {
    return ShowWithParamsAndMethod<LevelPlayPopup>("LevelPlay", zelto::PopupShowMethod::NO_QUEUE, inHome, isRestart);
}

void LevelPlayPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("bg", bg);
    f.Optional("contentRaycast", contentRaycast);
    f.Optional("animatorPlay", animatorPlay);
    f.Required("levelText", levelText);
    f.Optional("comingSoonText", comingSoonText);
    f.Optional("uIRewardAdsSkipLevel", uIRewardAdsSkipLevel);
    f.Action("PlayButtonClick", &LevelPlayPopup::PlayButtonClick);
    f.Action("BackButtonClick", &LevelPlayPopup::BackButtonClick);
    f.Action("ShowComingSoon", &LevelPlayPopup::ShowComingSoon);
}

void LevelPlayPopup::SetParams(bool home, bool restart) {
    inHome = home;
    isRestart = restart;
    if (bg) bg->SetActive(!inHome);
}

void LevelPlayPopup::OnStart() {
    // The triple mode's skip offer is never shown here; its counters run in the level's loss popups.
    if (uIRewardAdsSkipLevel) uIRewardAdsSkipLevel->SetActive(false);
    if (!inHome && Match3SaveData::Ins()->curFortuneStreak > 0 && animatorPlay) {
        Log::Info("{}", "Play popup");
        animatorPlay->SetActive(false);
        Tween::Delay(this, 1, [this] {
            animatorPlay->SetActive(true);
            Tween::PunchScale(animatorPlay, Vec3(0.12f), 0.8f);
            Tween::Delay(this, 0.8f, [] { Audio::Play(tilematch::kMatch3Shell.soundDatabase, "sparkleSound"); });
        });
    }
}

void LevelPlayPopup::OnShow() {
    BasePopup::OnShow();
    if (contentRaycast) contentRaycast->SetActive(false);
    levelText->SetText(fmt::format("Level {}", UserProperty::Match3Level()));
    UserProperty::userContLose.Set(0);
    GameBroker::ClearPlaySpace();
    isShow = true;
}

void LevelPlayPopup::OnShowDone() {
    BasePopup::OnShowDone();
    if (contentRaycast) contentRaycast->SetActive(true);
}

void LevelPlayPopup::OnHide() {
    BasePopup::OnHide();
    isShow = false;
}

void LevelPlayPopup::PlayButtonClick() {
    ShellServices::Ins().SetDPMode(false);
    Hide();
    HandleEnterLevel();
}

void LevelPlayPopup::HandleEnterLevel() {
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    if (Life::Value() <= 0 && save->healthProtectTime.DiffSeconds() <= 0) {
        ShopLifePopup::Show(true, false, false, isRestart);
        return;
    }
    if (isRestart) tilematch::shell::AdsLevelHandler::CheckInterstitialAds(tilematch::kMatch3Shell, "end", {});
    tilematch::shell::MatchLoadingPopup::Show(tilematch::kMatch3Shell, 5, {});
    if (inHome) InGameView::Show();
    if (onStartLevel) onStartLevel(true);
    GameBroker::EnterLevel(isRestart, false);
    save->EnterGame();
    if (UserProperty::Match3Level() > 9) {
        save->SpecialOfferCount += 1;
        save->Save();
    }
}

void LevelPlayPopup::BackButtonClick() {
    if (onStartLevel) onStartLevel(false);
    Hide();
    if (inHome) return;
    if (isRestart) tilematch::shell::AdsLevelHandler::CheckInterstitialAds(tilematch::kMatch3Shell, "end", {});
    if (tilematch::shell::UserDataUpdater* updater = tilematch::shell::UpdaterOf(tilematch::kMatch3Shell)) {
        updater->SetAnimAction(0.2f);
    }
    ShellServices::Ins().GoHome();
}

void LevelPlayPopup::ShowComingSoon() {
    if (comingSoonText) comingSoonText->SetActive(true);
}

} // namespace Match3
