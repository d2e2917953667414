/*
 * Runs the update as a chain of routines: CheckForUpdate starts UpdateIfDue, which asks whether an
 * update is due and takes the immediate or the flexible path. The flexible path reports through
 * the class's events, then installs or sets isWaitingToInstall. InstallUpdate acts on that flag
 * alone.
 */
#include "framework/services/appstore/GameUpdator.h"

#include "engine/core/Log.h"
#include "framework/core/definitions/config/GlobalConfig.h"

namespace zelto {
namespace {

using namespace platform;

bool isWaitingToInstall = false;

Task<bool> IsUpdateDue() {
    try {
        const AppUpdateInfo info = co_await AppUpdates::GetInfo();
        const int requiredDays = GlobalConfig::Ins()->stalenessDays;
        // With requiredDays at 0 an available update is due at once; with 3, one that is 2 days
        // old waits.
        co_return info.isAvailable && (requiredDays < 1 || info.stalenessDays >= requiredDays);
    } catch (const std::runtime_error&) {
        co_return false;
    }
}

Routine StartFlexibleUpdate() {
    const std::shared_ptr<const AppUpdateRequest> request = AppUpdates::StartFlexible();
    GameUpdator::onUpdateStarted(*request);
    while (!request->isDone) {
        GameUpdator::onUpdateProgress(*request);
        co_await NextFrame();
    }
    GameUpdator::onUpdateCompleted(*request);
    // A download that failed or was cancelled leaves nothing to install.
    if (request->status != AppUpdateStatus::Downloaded) co_return;

    if (GameUpdator::onAskForInstallUpdate.HasHandlers()) {
        // Set before the event, since a handler may call InstallUpdate straight away.
        isWaitingToInstall = true;
        GameUpdator::onAskForInstallUpdate(*request);
    } else {
        co_await AppUpdates::CompleteUpdate();
    }
}

Routine StartImmediateUpdate() {
    co_await AppUpdates::StartImmediate();
    Log::Error("StartImmediateUpdate should not be reach");
}

Routine UpdateIfDue() {
    if (!co_await IsUpdateDue()) co_return;
    if (GlobalConfig::Ins()->updateType == AppUpdateType::Immediate) {
        co_await StartImmediateUpdate();
    } else {
        co_await StartFlexibleUpdate();
    }
}

} // namespace

REGISTER_CLASS(GameUpdator);

void GameUpdator::CheckForUpdate() {
    if (GlobalConfig::Ins()->autoUpdate) StartRoutine(this, UpdateIfDue());
}

void GameUpdator::InstallUpdate() {
    // Clearing the flag as it is read makes a second call do nothing.
    if (std::exchange(isWaitingToInstall, false)) AppUpdates::CompleteUpdate();
}

} // namespace zelto
