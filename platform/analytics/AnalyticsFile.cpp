/*
 * Appends analytics records to a file as lines of JSON, with partner tokens cut short.
 * RecordAnalytics first makes room or makes the folder, then passes the whole line through
 * MaskTokens, which scans for token openings and shortens what follows them. File errors go into
 * an error code or the stream's state, so they raise nothing here.
 */
#include "platform/analytics/AnalyticsFile.h"

#include <fstream>

#include "engine/core/text/Strings.h"
#include "engine/core/time/Calendar.h"
#include "platform/storage/DataFolder.h"

namespace platform {
namespace {

constexpr size_t ShownTokenLength = 20;
// Lower case is enough, since only the lowered copy is searched. A quote or an ampersand is not
// among them and so ends a token.
constexpr std::string_view TokenCharacters = "abcdefghijklmnopqrstuvwxyz0123456789-_.%+/=";

// How far from the start of `lowered` a token begins, if one does.
std::optional<size_t> TokenOffset(std::string_view lowered) {
    // A web token opens with an encoded '{"'. A malformed one is known by the parameter that carries it.
    if (lowered.starts_with("eyj")) return 0;
    for (const std::string_view label : {"pocket_params=", "pocket_params%3d", "pocket_params%253d",
                                         "pocket_params\":\"", "pocket_params = ", "\"jwt\":\""}) {
        if (lowered.starts_with(label)) return label.size();
    }
    return std::nullopt;
}

} // namespace

void RecordAnalytics(std::string_view service, std::string_view name, const Value::Map& values) {
    const std::filesystem::path folder = DataFolder::Path();
    const std::filesystem::path file = folder / "analytics.jsonl";
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file also lands here, which is how the folder gets made before the first line.
    if (error) {
        std::filesystem::create_directories(folder, error);
    } else if (size >= AnalyticsFileLimit) {
        // The size is checked before the line is added, so a file can pass the limit by its last
        // line: at 1048575 bytes it still takes one more, and the next call moves it away.
        std::filesystem::rename(file, folder / "analytics.1.jsonl", error);
    }
    const Value line =
        Value::Map{{"time", Calendar::UtcNow().ToString()}, {"service", service}, {"name", name}, {"values", values}};
    std::ofstream(file, std::ios::app) << MaskTokens(line.ToJson()) << '\n';
}

std::string MaskTokens(std::string_view text) {
    const std::string lowered = ToLower(text);
    std::string masked;
    for (size_t at = 0; at < text.size();) {
        // Offsets found in the lowered copy are used on the original text, so ToLower must keep
        // every byte's position.
        const std::optional<size_t> offset = TokenOffset(std::string_view(lowered).substr(at));
        if (!offset) {
            masked += text[at++];
            continue;
        }
        const size_t start = at + *offset;
        // A token that runs to the end gives npos, which is clamped to the text's size. The end
        // always lies past `at`, because either a label was skipped or the token's own "eyj" was,
        // so the loop can't stall.
        const size_t end = std::min(lowered.find_first_not_of(TokenCharacters, start), text.size());
        const std::string_view token = text.substr(start, end - start);
        // The label is kept as it stands. A token of 20 characters stays whole, while one of 21
        // loses its last character to the dots.
        masked.append(text.substr(at, *offset))
            .append(token.size() > ShownTokenLength ? MaskToken(token) : std::string(token));
        at = end;
    }
    return masked;
}

std::string MaskToken(std::string_view token) {
    return std::string(token.substr(0, ShownTokenLength)) + "...";
}

} // namespace platform
