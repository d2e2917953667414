#include "framework/services/notifications/PushNotification.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/config/ThirdPartyConfig.h"
#include "framework/core/texts/StringExt.h"
#include "platform/cloud/Notifications.h"

namespace zelto {
namespace {

using namespace platform;

constexpr const char* ProductName = "Tarnowvale";
constexpr const char* TestMessage = "This is Test Notification Message called when debug log is enabled";
constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double HalfDay = 12 * Hour;
constexpr int TestMarkMinutes = 5;

enum class NotificationMethod { SpecificDate, DelayAfterBackground };

struct GameNotification {
    std::string title;
    std::string message;
    NotificationMethod method = NotificationMethod::SpecificDate;
    DateTime fireTime;
    int seconds = 0;
    int id = Random::Effects().Range(1, std::numeric_limits<int>::max());
};

std::vector<GameNotification> notifications;

int Enlist(GameNotification notification) {
    return notifications.emplace_back(std::move(notification)).id;
}

DateTime NextTestMark(DateTime now) {
    const int minute = now.Minute() / TestMarkMinutes * TestMarkMinutes + TestMarkMinutes;
    return now.Date().AddSeconds(now.Hour() * Hour + minute * Minute);
}

// This evening, unless that is too close.
DateTime FirstReminder(DateTime now, int hourToPush) {
    const DateTime evening = now.Date().AddSeconds(hourToPush * Hour + HalfDay);
    return evening.Hour() - now.Hour() <= 1 ? evening.AddSeconds(HalfDay) : evening;
}

void ScheduleReminders(DateTime now) {
    const PushNotificationConfig& config = ThirdPartyConfig::Ins()->pushNotiConfig;
    if (config.contents.empty()) return;
    if (Log::IsInfoEnabled()) PushNotification::SendNotification(ProductName, TestMessage, NextTestMark(now));

    const DateTime first = FirstReminder(now, config.hourToPush);
    for (int reminder = 0; reminder < 2 * config.days; ++reminder) {
        // The configured messages are terms, translated here: the device shows a notification's text as it stands.
        const std::string& message = config.contents[Random::Effects().Index(config.contents.size())];
        PushNotification::SendNotification(ProductName, StringExt::ToLocalized(message),
                                           first.AddSeconds(reminder * HalfDay));
    }
}

void ScheduleNotifications() {
    const DateTime now = Calendar::Now();
    ScheduleReminders(now);
    for (const GameNotification& entry : notifications) {
        if (entry.method == NotificationMethod::DelayAfterBackground) {
            PushNotification::SendNotification(entry.title, entry.message, now.AddSeconds(entry.seconds));
        } else if (entry.fireTime > now) {
            PushNotification::SendNotification(entry.title, entry.message, entry.fireTime);
        }
    }
}

} // namespace

REGISTER_CLASS(PushNotification);

void PushNotification::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("manualClearNotification", manualClearNotification);
}

void PushNotification::Init() {
    ClearAll();
    CreateChannel({.id = DefaultChannelId, .name = "Default", .description = "Default Notification Channel"});
}

void PushNotification::ClearAll() {
    if (!Ins()->manualClearNotification) Notifications::CancelAll();
}

int PushNotification::AddNotification(std::string title, std::string message, DateTime fireTime) {
    return Enlist({std::move(title), std::move(message), NotificationMethod::SpecificDate, fireTime});
}

int PushNotification::AddNotification(std::string title, std::string message, int secondsDelay) {
    return Enlist({std::move(title), std::move(message), NotificationMethod::DelayAfterBackground, {}, secondsDelay});
}

void PushNotification::RemoveNotification(int notificationId) {
    const auto entry = std::ranges::find(notifications, notificationId, &GameNotification::id);
    if (entry != notifications.end()) notifications.erase(entry);
}

void PushNotification::CreateChannel(const NotificationChannel& channel) {
    Notifications::RegisterChannel(channel);
}

int PushNotification::SendNotification(std::string title, std::string message, DateTime fireTime,
                                       std::optional<int> repeatInterval, std::string channel) {
    return Notifications::Schedule({.title = std::move(title),
                                    .text = std::move(message),
                                    .fireTime = fireTime,
                                    .repeatSeconds = repeatInterval,
                                    .channel = std::move(channel),
                                    .smallIcon = "notify_icon_small",
                                    .bigText = true,
                                    .removeWhenTapped = true});
}

void PushNotification::CancelNotification(int id) {
    Notifications::Cancel(id);
}

void PushNotification::OnFocus(bool focused) {
    ClearAll();
    if (!focused) ScheduleNotifications();
}

void PushNotification::OnQuit() {
    OnFocus(false);
}

} // namespace zelto
