/*
 * Escapes text, packs and unpacks form fields, and picks the scheme and host out of addresses. It
 * works on bytes, so a UTF-8 letter becomes several escapes. Malformed input gets a lenient
 * result: a broken escape stays as text, and an address without "://" has an empty scheme and
 * host.
 */
#include "platform/http/Url.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/core/text/Strings.h"

namespace platform::Url {
namespace {

bool IsUnreserved(char c) {
    constexpr std::string_view Marks = "-._~";
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           Marks.find(c) != std::string_view::npos;
}

bool IsControl(char c) {
    // Without the cast, the bytes of UTF-8 letters would be negative where char is signed, and
    // would pass for control characters.
    return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

constexpr size_t EscapeLength = 3;

std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < EscapeLength || text.front() != '%') return std::nullopt;
    const char* end = text.data() + EscapeLength;
    unsigned char byte = 0;
    // Both digits must be read: "%2G" stops at the G, before the end, and so is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

// The space and slash of "a b/c" are escaped, which gives "a%20b%2Fc".
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

// One pass, and what it yields isn't read again: "%2541" becomes "%41", not "A".
std::string Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::optional<char> escaped = LeadingEscape(text);
        plain += escaped.value_or(text.front());
        text.remove_prefix(escaped ? EscapeLength : 1);
    }
    return plain;
}

std::string EncodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(Escape(name) + "=" + Escape(value));
    return Join(pairs, "&");
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    // Plus signs turn into spaces before unescaping, so an escaped one survives: "1+2%2B3" gives
    // "1 2+3". Splitting also comes first, so "%26" inside a value doesn't end the pair.
    for (const std::string& pair : Split(Replace(text, "+", " "), '&')) {
        if (pair.empty()) continue;
        // Only the first sign separates: "a=b=c" gives "a" the value "b=c", and a lone "a" has an
        // empty value.
        const size_t equals = pair.find('=');
        const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
        fields.emplace_back(Unescape(pair.substr(0, equals)), Unescape(value));
    }
    return fields;
}

std::string Scheme(std::string_view url) {
    const size_t end = url.find("://");
    // A control character anywhere in the address empties the scheme, so IsWeb turns the whole
    // address down.
    if (end == std::string_view::npos || std::ranges::any_of(url, IsControl)) return {};
    return ToLower(url.substr(0, end));
}

bool IsWeb(std::string_view url) {
    const std::string scheme = Scheme(url);
    return scheme == "http" || scheme == "https";
}

std::string Host(std::string_view url) {
    const size_t start = url.find("://");
    if (start == std::string_view::npos) return {};
    std::string_view authority = url.substr(start + 3);
    // The path is cut off first, so an "@" in it isn't taken for the end of the user part.
    // "user:pw@Host.:80/p" becomes "user:pw@Host.:80", then "Host.:80", then "host".
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const size_t user = authority.rfind('@'); user != std::string_view::npos) authority.remove_prefix(user + 1);
    // An IPv6 address has colons of its own, so the search starts at its bracket: "[::1]:8080"
    // gives "[::1]".
    const size_t port = authority.find(':', authority.starts_with('[') ? authority.find(']') : 0);
    std::string host = ToLower(authority.substr(0, port));
    // A final dot names the same host, so both spellings compare equal.
    if (host.ends_with('.')) host.pop_back();
    return host;
}

} // namespace platform::Url
