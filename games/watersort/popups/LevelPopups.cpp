#include "games/watersort/popups/LevelPopups.h"

#include <fmt/format.h>

#include "app/features/streak/StreakGameSession.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/Popups.h"
#include "framework/services/analytics/TrackingManager.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/screens/WaterSortProperty.h"
#include "games/watersort/streak/StreakManager.h"
#include "games/watersort/streak/WaterSortStreakSaveData.h"

namespace CoreKavo {

REGISTER_CLASS(PreCompleteLevelPopup);
REGISTER_CLASS(FailedLevelPopup);
REGISTER_CLASS(QuitLevelPopup);

Ref<PreCompleteLevelPopup> PreCompleteLevelPopup::Show(Callback<> onContinue) {
    const Ref<PreCompleteLevelPopup> popup =
        BasePopup::Show<PreCompleteLevelPopup>("WS_PreCompleteLevelPopup", zelto::PopupShowMethod::NO_QUEUE);
    popup->onContinue = std::move(onContinue);
    return popup;
}

void PreCompleteLevelPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("txtLevel", txtLevel);
    f.Action("OnTapContinue", &PreCompleteLevelPopup::OnTapContinue);
}

void PreCompleteLevelPopup::OnShow() {
    BasePopup::OnShow();
    const WaterSortManager* manager = WaterSortManager::Ins();
    const int level = manager ? manager->Level() : WaterSortProperty::UserLevel();
    if (txtLevel) {
        txtLevel->SetText(
            fmt::format("Level {}", WaterSortProperty::ConvertToLevelString(level, WaterSortProperty::Counts())));
    }
}

void PreCompleteLevelPopup::OnTapContinue() {
    if (std::exchange(answered, true)) return;
    Callback<> call = std::move(onContinue);
    Hide();
    call();
}

Ref<FailedLevelPopup> FailedLevelPopup::Show() {
    return BasePopup::Show<FailedLevelPopup>("WS_FailedLevelPopup", zelto::PopupShowMethod::NO_QUEUE);
}

void FailedLevelPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("txtPrice", txtPrice);
    f.Optional("btnContinue", btnContinue);
    f.Action("OnContinueByCoin", &FailedLevelPopup::OnContinueByCoin);
    f.Action("OnContinueByAd", &FailedLevelPopup::OnContinueByAd);
    f.Action("OnClose", &FailedLevelPopup::OnClose);
}

void FailedLevelPopup::OnShow() {
    BasePopup::OnShow();
    zelto::TrackingManager::SendEvent("open_popup", {{"popup_name", "failed_level"}});
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (txtPrice && config) txtPrice->SetText(std::to_string(config->shopConfig.continueLevel.price.value));
}

void FailedLevelPopup::Continue() {
    Hide();
    WaterSortManager* manager = WaterSortManager::Ins();
    // With no room for a tube, the loss stands and the popup comes back.
    if (!manager || !manager->BoosterFullTube()) {
        Tween::Delay(App, 0.5f, [] { FailedLevelPopup::Show(); }).Unscaled();
    }
}

void FailedLevelPopup::OnContinueByCoin() {
    if (answered) return;
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (!config || config->shopConfig.continueLevel.Buy() <= 0) return;
    answered = true;
    Continue();
}

void FailedLevelPopup::OnContinueByAd() {
    if (std::exchange(answered, true)) return;
    Continue();
}

void FailedLevelPopup::OnClose() {
    if (std::exchange(answered, true)) return;
    GiveUp();
}

void FailedLevelPopup::GiveUp() {
    WaterSortStreakSaveData::Ins()->SetCachedResetStreak(true);
    Popups::HideAll();
    StreakManager::ShowFailStreak();
}

Ref<QuitLevelPopup> QuitLevelPopup::Show() {
    return BasePopup::Show<QuitLevelPopup>("WS_QuitLevel", zelto::PopupShowMethod::NO_QUEUE);
}

void QuitLevelPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Action("OnGiveUp", &QuitLevelPopup::OnGiveUp);
    f.Action("OnKeepPlaying", &QuitLevelPopup::OnKeepPlaying);
}

void QuitLevelPopup::OnGiveUp() {
    if (std::exchange(answered, true)) return;
    FailedLevelPopup::GiveUp();
}

void QuitLevelPopup::OnKeepPlaying() {
    if (std::exchange(answered, true)) return;
    Hide();
}

} // namespace CoreKavo
