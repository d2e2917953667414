// Schedules the notifications that call the player back when the app is left, and cancels them on the return.
#pragma once

#include "engine/core/time/DateTime.h"
#include "framework/core/singletons/SingletonMono.h"

namespace platform {
struct NotificationChannel;
}

namespace zelto {

class PushNotification : public SingletonMono<PushNotification> {
public:
    static constexpr const char* DefaultChannelId = "default_channel";

    static void Init();
    static void ClearAll();

    // Scheduled anew each time the app is left, until it is removed or the run ends. Each gives the entry's id.
    static int AddNotification(std::string title, std::string message, DateTime fireTime);
    static int AddNotification(std::string title, std::string message, int secondsDelay);
    static void RemoveNotification(int notificationId);

    // These go straight to the device's service. Times are local, and a repeat interval is in seconds.
    static void CreateChannel(const platform::NotificationChannel& channel);
    static int SendNotification(std::string title, std::string message, DateTime fireTime,
                                std::optional<int> repeatInterval = {}, std::string channel = DefaultChannelId);
    static void CancelNotification(int id);

    void Describe(Fields& f) override;

    // The app then never cancels a notification by itself.
    bool manualClearNotification = false;

private:
    void OnFocus(bool focused) override;
    void OnQuit() override;
};

} // namespace zelto
