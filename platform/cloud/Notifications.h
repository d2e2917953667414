// The device's local notifications. The stand-in lists what is scheduled in "notifications.json", and shows nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"

namespace platform {

enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canShowBadge = true;
    bool enableLights = true;
    bool vibrate = true;
    std::vector<int> vibrationPattern = {};
};

struct Notification {
    std::string title;
    std::string text;
    // In local time.
    DateTime fireTime;
    std::optional<int> repeatSeconds;
    std::string channel;
    std::string smallIcon;
    bool bigText = false;
    bool removeWhenTapped = false;
    // Given when it is scheduled.
    int id = 0;
};

namespace Notifications {

void RegisterChannel(const NotificationChannel& channel);
// Gives its id. One on a channel that isn't registered is dropped, as on a phone.
int Schedule(Notification notification);
void Cancel(int id);
// The scheduled ones and those already shown.
void CancelAll();

const std::vector<Notification>& Scheduled();

} // namespace Notifications
} // namespace platform
