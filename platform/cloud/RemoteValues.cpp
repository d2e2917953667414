/*
 * Fetches a map of values from the server, keeps it in memory and in a save file, and looks keys
 * up in layers. A fetch swaps the whole map, so a key that the server has dropped falls back to
 * its default. Success and failure both overwrite the one status record.
 */
#include "platform/cloud/RemoteValues.h"

#include "engine/core/time/Calendar.h"
#include "platform/cloud/Cloud.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/Settings.h"

namespace platform::RemoteValues {
namespace {

constexpr int TooManyRequests = 429;
constexpr double ThrottleSeconds = 30 * 60;

FetchInfo info;
OrderedMap<std::string, std::string> defaults;

SaveFile File() {
    return SaveFile("remote-values.json");
}

// The file is read on the first use only; later fetches replace this copy in memory.
Value& Activated() {
    static Value values = File().LoadOrSetAside();
    return values;
}

// The record is reset first, so an error other than 429 also clears an earlier throttle time. A
// 429 sets that time to 1800 seconds from now.
void NoteFailure(const CloudError& error) {
    info = {FetchStatus::Failure, FailureReason::Error, {}};
    if (error.status != TooManyRequests) return;
    info.lastFetchFailureReason = FailureReason::Throttled;
    info.throttledEndTime = Calendar::UtcNow().AddSeconds(ThrottleSeconds);
}

} // namespace

Task<> FetchAndActivate() {
    try {
        const Value answer = co_await Cloud::Get("/config");
        const Value& entries = answer["entries"];
        // Caught below like a failed request; its status of 0 records it as Error, not Throttled.
        if (!entries.IsMap()) throw CloudError("The server's answer holds no values", 0);
        // The exchange stores the new map and yields the old one, so the file is written only when
        // something changed.
        if (std::exchange(Activated(), entries) != entries) File().SaveLater(entries);
        info = {FetchStatus::Success, FailureReason::Invalid, {}};
    } catch (const CloudError& error) {
        NoteFailure(error);
        throw;
    }
}

const FetchInfo& Info() {
    return info;
}

std::optional<std::string> Find(std::string_view key) {
    const Value::Map overrides = Settings::Section("remote");
    if (const Value* value = overrides.Find(key)) return value->ToString();
    if (const Value* value = Activated().Find(key)) return value->ToString();
    if (const std::string* text = defaults.Find(key)) return *text;
    return std::nullopt;
}

void SetDefault(std::string_view key, std::string text) {
    defaults[std::string(key)] = std::move(text);
}

bool HasActivatedValues() {
    return Activated().IsMap();
}

} // namespace platform::RemoteValues
