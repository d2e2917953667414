/*
 * Moves bits through a small buffer, eight in and six out or the reverse, where `count` is how
 * many low bits of `bits` are still to be used.
 */
#include "engine/core/text/Base64.h"

#include <cstdint>

inline namespace engine {
namespace {

constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6;) text += Digits[bits >> (count -= 6) & 63];
    }
    // One or two leftover bytes leave 2 or 4 bits, which zeros widen to a digit: "M" (77) gives
    // 19, then 1 << 4 = 16, so "TQ==".
    if (count > 0) text += Digits[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    for (int fill = 0; fill < 2 && text.ends_with('='); ++fill) text.remove_suffix(1);

    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char character : text) {
        const size_t digit = Digits.find(character);
        // A "=" before the last two places is refused here too.
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<uint32_t>(digit);
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    return bytes;
}

} // namespace engine
