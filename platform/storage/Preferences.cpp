/*
 * Keeps the values in memory, loaded at the first use, and writes them back as one document. A
 * change sets a flag and starts a timer unless one is running; the timer, a halt of the loop or a
 * direct call then leads to Save, which queues the write.
 */
#include "platform/storage/Preferences.h"

#include <utility>

#include "engine/core/async/Task.h"
#include "engine/loop/Loop.h"
#include "platform/storage/DiskWriter.h"
#include "platform/storage/SaveFile.h"

namespace platform {
namespace {

constexpr float SaveDelay = 2;

bool hasChanges = false;
bool isSaveScheduled = false;

SaveFile File() {
    return SaveFile("preferences.json", {.access = FileAccess::OwnerOnly});
}

Value& Values() {
    static Value values = [] {
        Loop::OnHalt().Add(App, [] {
            Preferences::Save();
            // Waits for the write just queued and runs its result, as no later frame need come to
            // do so.
            DiskWriter::Wait();
        });
        return File().LoadOrSetAside();
    }();
    return values;
}

Task<> SaveSoon() {
    isSaveScheduled = true;
    co_await UnscaledSeconds(SaveDelay);
    isSaveScheduled = false;
    Preferences::Save();
}

void NoteChange() {
    hasChanges = true;
    // Later changes join the running timer without restarting it: changes at 0, 0.5 and 1.9
    // seconds make one write at about 2.
    if (!isSaveScheduled) SaveSoon();
}

void Set(std::string_view key, Value value) {
    if (Values()[key] == value) return;
    Values().Set(key, std::move(value));
    NoteChange();
}

} // namespace

bool Preferences::HasKey(std::string_view key) {
    return Values().Find(key) != nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Values()[key].AsInt(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Values()[key].AsFloat(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Value& value = Values()[key];
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (Values().EditMembers().Remove(key)) NoteChange();
}

void Preferences::DeleteAll() {
    Values() = Value::Map{};
    NoteChange();
}

void Preferences::Save() {
    // Cleared before the write is queued, so that a change made meanwhile counts as new. A failed
    // write sets it again but starts no timer: the next Save retries.
    if (!std::exchange(hasChanges, false)) return;
    File().SaveLater(Values(), [](bool written) {
        if (!written) hasChanges = true;
    });
}

} // namespace platform
