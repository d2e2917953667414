/*
 * Runs a fixed sequence of set-up calls within one step and then reports the step complete. Most
 * go through Timed, which contains a failure and measures the call, so a service that throws there
 * doesn't keep the boot from finishing. Two calls leave handlers behind: button clicks and changes
 * of the level stat go on feeding TrackingManager after the step is over.
 */
#include "framework/services/boot/steps/UpdatePostLogin.h"

#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/feedback/Soundy.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/appstore/GameUpdator.h"
#include "framework/services/boot/BootHooks.h"

namespace zelto {
namespace {

constexpr float SlowCallSeconds = 0.25f;
constexpr const char* LevelStat = "Level";

// By the wall clock, since the game's clocks stand still within a frame. One call's failure doesn't cost the others.
void Timed(std::string_view label, const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    RunGuarded(App, call);
    const float elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    // A failed call is measured too. With verbose logging on, 0.3 s gets a line and 0.2 s doesn't.
    if (GlobalConfig::Ins()->VerboseLog() && elapsed >= SlowCallSeconds) {
        Log::Info("[Boot] UpdatePostLogin.{} took {:.2f}s", label, elapsed);
    }
}

// Touches just what the player has switched off; a channel that is on keeps its present state.
void MuteWhatIsOff() {
    if (!UserData::MusicOn()) Soundy::ToMute(Soundy::MusicParam(), 0);
    if (!UserData::SfxOn()) Soundy::ToMute(Soundy::SfxParam(), 0);
}

void OnButtonAction(Button& button, ButtonAction action) {
    // Buttons of the "General" category stay out of analytics, as do actions other than a click.
    if (action != ButtonAction::Click || button.Category() == "General") return;
    TrackingManager::OnButtonClick(button.Category(), button.ButtonName());
}

} // namespace

REGISTER_CLASS(UpdatePostLogin);

void UpdatePostLogin::OnStep() {
    Timed("Soundy.ToMute", MuteWhatIsOff);
    TrackButtons();
    Timed("IAPManager.Init", BootHooks::initPurchases);
    Timed("Popups.Database", Popups::Database);
    Timed("GameUpdator.CheckForUpdate", [] { GameUpdator::Ins()->CheckForUpdate(); });
    Timed("Ads.HandleRemoteConfig", BootHooks::handleAdsRemoteConfig);
    Timed("UpdateLevelTrackingParam", [this] { UpdateLevelTrackingParam(); });
    Timed("UpdatePlatformTrackingParam", [] { TrackingManager::SetDefaultEventParameters("platform", "android"); });
    // Nothing above is awaited, so work that a call leaves running may outlast the step.
    Complete();
}

void UpdatePostLogin::TrackButtons() {
    // A second boot must not report each click twice.
    Button::AnyAction.Remove(this);
    Button::AnyAction.Add(this, OnButtonAction);
}

void UpdatePostLogin::UpdateLevelTrackingParam() {
    if (!UserData::HaveStat(LevelStat)) return;
    // Dropping the old handler first keeps a repeated boot to one handler.
    UserData::Ins()->Unsubscribe(LevelStat, this);
    UserData::Ins()->Subscribe(LevelStat, this, [] {
        TrackingManager::SetDefaultEventParameters("level", UserData::Stat(LevelStat).AsInt());
    });
}

} // namespace zelto
