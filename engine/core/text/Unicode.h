// Characters beyond ASCII: case, classes and lengths as the Unicode character database has them, the same in every
// language and locale (no Turkish dotless i). Texts are UTF-8; malformed bytes count as U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline namespace engine {
namespace Unicode {

// The simple mapping, one character for one: "ÀΣЖİ" becomes "àσжi".
char32_t ToLower(char32_t character);
std::string ToLower(std::string_view text);

// Any letter, of any script and case (the categories L).
bool IsLetter(char32_t character);
// A decimal digit of any script (Nd): "٣" is one, "½" and "Ⅻ" are not.
bool IsDigit(char32_t character);
// Any number (N): digits, and also "½", "²" and "Ⅻ".
bool IsNumber(char32_t character);
// Spaces, line breaks and tabs, the no-break space and the wide ideographic space among them.
bool IsWhiteSpace(char32_t character);

// Without white space at either end.
std::string_view TrimWhiteSpace(std::string_view text);

// In UTF-16 code units, as the platforms' text fields count: a character beyond U+FFFF, such as most emoji, is two.
size_t Utf16Length(std::string_view text);
// In characters (code points).
size_t Length(std::string_view text);

} // namespace Unicode
} // namespace engine
