/*
 * Keeps the scheduled notifications in memory and mirrors them to a file. Each change goes through
 * NoteChange, which asks for one write that WriteList does later, either as a posted task or at
 * the halt.
 */
#include "platform/cloud/Notifications.h"

#include <mutex>

#include "engine/core/async/MainThread.h"
#include "engine/loop/Loop.h"
#include "platform/storage/SaveFile.h"

namespace platform::Notifications {
namespace {

std::set<std::string> channels;
std::vector<Notification> scheduled;
int lastId = 0;
bool hasChanged = false;

void WriteList() {
    // Clears the flag as it tests it, so whichever of the two runs second finds nothing to do.
    if (!std::exchange(hasChanged, false)) return;
    Value::List list;
    for (const Notification& entry : scheduled) {
        list.emplace_back(Value::Map{{"at", entry.fireTime.ToString()}, {"title", entry.title}, {"text", entry.text}});
    }
    SaveFile("notifications.json").SaveLater(std::move(list));
}

// Many are scheduled in a row, as the app halts, so the file is written once after them.
void NoteChange() {
    static std::once_flag listening;
    // Registered once, with the first change, so changes still waiting for the posted task are
    // written at the halt.
    std::call_once(listening, [] { Loop::OnHalt().Add(App, WriteList); });
    if (!std::exchange(hasChanged, true)) MainThread::Post({App, WriteList});
}

} // namespace

void RegisterChannel(const NotificationChannel& channel) {
    channels.insert(channel.id);
}

int Schedule(Notification notification) {
    notification.id = ++lastId;
    // A dropped notification still uses up an id, so the caller gets a number that Cancel simply
    // won't find.
    if (channels.contains(notification.channel)) scheduled.push_back(std::move(notification));
    NoteChange();
    return lastId;
}

void Cancel(int id) {
    std::erase_if(scheduled, [id](const Notification& entry) { return entry.id == id; });
    NoteChange();
}

void CancelAll() {
    scheduled.clear();
    NoteChange();
}

const std::vector<Notification>& Scheduled() {
    return scheduled;
}

} // namespace platform::Notifications
