#include "framework/services/analytics/vendors/TikTokTrackingJson.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text/Strings.h"

namespace zelto::tracking::TikTokTrackingJson {
namespace {

constexpr size_t MaxParams = 25;
constexpr size_t MaxKeyLength = 40;
constexpr size_t MaxEventNameLength = 40;
constexpr size_t MaxStringLength = 100;
constexpr size_t MaxIdLength = 128;

constexpr std::string_view ReservedNames[] = {"ad_activeview",
                                              "ad_click",
                                              "ad_exposure",
                                              "ad_query",
                                              "adunit_exposure",
                                              "app_clear_data",
                                              "app_remove",
                                              "app_update",
                                              "error",
                                              "first_open",
                                              "first_visit",
                                              "in_app_purchase",
                                              "session_start",
                                              "user_engagement",
                                              "notification_dismiss",
                                              "notification_foreground",
                                              "notification_open",
                                              "notification_receive",
                                              "os_update"};
constexpr std::string_view ServerOwnedParams[] = {"session_id", "engagement_time_msec", "debug_mode"};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameCharacter(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

// The platform counts UTF-16 units.
std::string Cut(std::string_view text, size_t maxUnits) {
    std::u32string kept;
    size_t units = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        if ((units += character > 0xffff ? 2 : 1) > maxUnits) break;
        kept += character;
    }
    return EncodeUtf8(kept);
}

Value::Map SendableParameters(const Value::Map& parameters) {
    Value::Map sendable;
    for (const auto& [key, value] : parameters) {
        if (sendable.size() == MaxParams) break;
        if (!IsValidKey(key) || std::ranges::count(ServerOwnedParams, key) > 0) continue;
        if (value.IsNull() || !std::isfinite(value.AsDouble())) continue;
        sendable[key] = value.IsNumber() || value.IsBool() ? value : Value(Cut(value.ToString(), MaxStringLength));
    }
    return sendable;
}

std::string FaultOfEventName(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.size() > MaxEventNameLength) return fmt::format("name longer than {}", MaxEventNameLength);
    if (!IsLetter(name.front())) return "name must start with a letter";
    const auto invalid = std::ranges::find_if_not(name, IsNameCharacter);
    if (invalid != name.end()) return fmt::format("invalid character '{}'", *invalid);
    return std::ranges::count(ReservedNames, name) > 0 ? "reserved GA4 name" : "";
}

} // namespace

bool IsValidEventName(std::string_view name, std::string& reason) {
    reason = FaultOfEventName(name);
    return reason.empty();
}

bool IsValidKey(std::string_view key) {
    return !key.empty() && key.size() <= MaxKeyLength && IsLetter(key.front()) &&
           std::ranges::all_of(key, IsNameCharacter);
}

std::string BuildBody(std::string_view clientId, std::string_view sessionId, std::string_view eventName,
                      const Value::Map& parameters, std::string_view platform, std::string_view build) {
    const Value body = Value::Map{
        {"schemaVersion", 1},
        {"clientId", Cut(clientId, MaxIdLength)},
        {"sessionId", Cut(sessionId, MaxIdLength)},
        {"event", Value::Map{{"name", Cut(eventName, MaxIdLength)}, {"params", SendableParameters(parameters)}}},
        {"context", Value::Map{{"platform", Cut(platform, MaxStringLength)},
                               {"build", Cut(build.empty() ? "unknown" : build, MaxStringLength)}}},
    };
    return body.ToJson();
}

} // namespace zelto::tracking::TikTokTrackingJson
