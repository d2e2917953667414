// The store's in-app updates. The stand-in has an update only when told so, and installs nothing.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/async/Task.h"

namespace platform {

enum class AppUpdateStatus { Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };

// An update on its way.
struct AppUpdateRequest {
    bool isDone = false;
    AppUpdateStatus status = AppUpdateStatus::Unknown;
    // From 0 to 1.
    float downloadProgress = 0;
};

struct AppUpdateInfo {
    bool isAvailable = false;
    // For how many days the device has known of it.
    std::optional<int> stalenessDays;
};

// Settings: "standIns.update.available", ".stalenessDays", ".fail" (the check) and ".outcome" (a status's name).
namespace AppUpdates {

Task<AppUpdateInfo> GetInfo();
// Downloads in the background, and keeps the request up to date.
std::shared_ptr<const AppUpdateRequest> StartFlexible();
// The store takes over the screen and restarts the app, so this ends only when the update didn't happen.
Task<> StartImmediate();
// Installs what was downloaded.
Task<> CompleteUpdate();

inline Event<> onInstalled;

} // namespace AppUpdates
} // namespace platform
