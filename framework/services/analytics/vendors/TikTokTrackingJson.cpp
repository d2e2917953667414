/*
 * Writes one event report as JSON by appending to a single string, and checks event names and
 * parameter keys against the naming rules. BuildBody lays down fixed fragments with escaped texts
 * between them, then leaves the parameters to AppendParams, which drops those that IsValidKey or
 * AppendValue refuses. The event name isn't checked on that path, so a caller that needs the
 * naming rules kept has to ask IsValidEventName first. No state is kept between calls.
 */
#include "framework/services/analytics/vendors/TikTokTrackingJson.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text/Strings.h"

namespace zelto::tracking::TikTokTrackingJson {
namespace {

// Counts the parameters written, so one that is left out doesn't use up a place.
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
// A parameter of the event's own under one of these names is left out of the report.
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
        // A character above 0xffff takes two units and is kept or dropped whole. With a limit of
        // 100, 99 letters followed by an emoji would come to 101, so the emoji goes and 99 units
        // remain.
        if ((units += character > 0xffff ? 2 : 1) > maxUnits) break;
        kept += character;
    }
    return EncodeUtf8(kept);
}

// Control characters other than a tab, a line feed and a carriage return as \u and four lower-case hex digits.
void AppendString(std::string& out, std::string_view text, size_t maxLength) {
    out += '"';
    // The cut is made before escaping, so the limit applies to the text itself: 100 quotation
    // marks all stay, though they take 200 characters in the output.
    for (const char c : Cut(text, maxLength)) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// False for what can't be written: nothing, and a number that is no finite one. A real number in its shortest form
// that reads back the same, so 5.0 is 5.
bool AppendValue(std::string& out, const Value& value) {
    if (value.IsNull()) return false;
    if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else if (value.IsInteger()) {
        // Written from the integer itself, because a large one such as 9007199254740993 would be
        // rounded on its way through a double.
        out += std::to_string(value.AsInt64());
    } else if (value.IsNumber()) {
        if (!std::isfinite(value.AsDouble())) return false;
        std::string number = fmt::format("{}", value.AsDouble());
        // The exponent is written with a capital, so 1e+20 goes out as 1E+20.
        std::ranges::replace(number, 'e', 'E');
        out += number;
    } else {
        AppendString(out, value.ToString(), MaxStringLength);
    }
    return true;
}

void AppendParams(std::string& out, const Value::Map& parameters) {
    out += '{';
    size_t written = 0;
    for (const auto& [key, value] : parameters) {
        if (written == MaxParams) break;
        if (!IsValidKey(key) || std::ranges::count(ServerOwnedParams, key) > 0) continue;
        // Remembers where this entry begins, so that its comma, key and colon can be taken back if
        // the value can't be written. After {"a":1 a null b first adds ,"b": and is then cut back
        // to {"a":1, which leaves no stray comma.
        const size_t start = out.size();
        // Depends on what was written and not on the position in the map, so a dropped first
        // parameter leaves no leading comma.
        if (written > 0) out += ',';
        AppendString(out, key, MaxKeyLength);
        out += ':';
        if (AppendValue(out, value)) {
            ++written;
        } else {
            out.resize(start);
        }
    }
    out += '}';
}

// Gives the first fault found, or an empty text for a good name. The check for emptiness has to
// stay first, since front() on an empty view is undefined.
std::string FaultOfEventName(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.size() > MaxEventNameLength) return fmt::format("name longer than {}", MaxEventNameLength);
    if (!IsLetter(name.front())) return "name must start with a letter";
    const auto invalid = std::ranges::find_if_not(name, IsNameCharacter);
    if (invalid != name.end()) return fmt::format("invalid character '{}'", *invalid);
    return std::ranges::count(ReservedNames, name) > 0 ? "reserved GA4 name" : "";
}

} // namespace

// The reason is overwritten on each call and is empty exactly when the result is true.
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
    std::string out;
    out.reserve(256);
    out += R"({"schemaVersion":1,"clientId":)";
    AppendString(out, clientId, MaxIdLength);
    out += R"(,"sessionId":)";
    AppendString(out, sessionId, MaxIdLength);
    out += R"(,"event":{"name":)";
    AppendString(out, eventName, MaxIdLength);
    out += R"(,"params":)";
    AppendParams(out, parameters);
    out += R"(},"context":{"platform":)";
    AppendString(out, platform, MaxStringLength);
    out += R"(,"build":)";
    AppendString(out, build.empty() ? "unknown" : build, MaxStringLength);
    out += "}}";
    return out;
}

} // namespace zelto::tracking::TikTokTrackingJson
