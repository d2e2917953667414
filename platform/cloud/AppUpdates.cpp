/*
 * Plays through a store update by settings alone. StartFlexible returns a request that a
 * background task moves from Pending to its outcome, and CompleteUpdate then raises onInstalled.
 * StartImmediate does both in one go, without progress.
 */
#include "platform/cloud/AppUpdates.h"

#include "engine/core/Enum.h"
#include "engine/core/time/Time.h"
#include "platform/storage/Settings.h"

namespace platform::AppUpdates {
namespace {

constexpr float DownloadSeconds = 3;

AppUpdateStatus Outcome() {
    const std::string name = Settings::Text("standIns.update.outcome", "Downloaded");
    // A name that is no status counts as Failed.
    return ParseEnum<AppUpdateStatus>(name).value_or(AppUpdateStatus::Failed);
}

// Takes the pointer by value, so the request lives until the download ends even if the caller lets
// go of it.
Task<> Download(std::shared_ptr<AppUpdateRequest> request) {
    request->status = AppUpdateStatus::Pending;
    while (request->downloadProgress < 1) {
        co_await NextFrame();
        request->status = AppUpdateStatus::Downloading;
        request->downloadProgress = std::min(request->downloadProgress + Time::UnscaledDelta() / DownloadSeconds, 1.0f);
    }
    request->status = Outcome();
    // Set for a failed outcome too, so the status has to be read as well.
    request->isDone = true;
}

} // namespace

Task<AppUpdateInfo> GetInfo() {
    co_await NextFrame();
    if (Settings::Bool("standIns.update.fail")) throw std::runtime_error("The store can't be reached");
    const int days = Settings::Int("standIns.update.stalenessDays", -1);
    // Any negative number means unknown, while 0 is kept as zero days.
    co_return AppUpdateInfo{Settings::Bool("standIns.update.available"), days < 0 ? std::nullopt : std::optional(days)};
}

std::shared_ptr<const AppUpdateRequest> StartFlexible() {
    const auto request = std::make_shared<AppUpdateRequest>();
    Download(request);
    return request;
}

Task<> StartImmediate() {
    co_await NextFrame();
    if (Outcome() != AppUpdateStatus::Downloaded) co_return;
    co_await CompleteUpdate();
    // A real store would have restarted the app by now.
    co_await Until([] { return false; });
}

Task<> CompleteUpdate() {
    co_await NextFrame();
    onInstalled();
}

} // namespace platform::AppUpdates
