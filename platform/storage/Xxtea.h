// The XXTEA cipher as the backends speak it: little-endian words, with the plain length in the last one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The key is cut or zero-filled to 16 bytes. Empty bytes stay empty.
namespace platform::Xxtea {

std::string Encrypt(std::string_view plain, std::string_view key);
// Empty when the length word doesn't fit, which is how another key nearly always shows.
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key);

std::string EncryptToBase64(std::string_view plain, std::string_view key);
std::optional<std::string> DecryptBase64(std::string_view text, std::string_view key);

} // namespace platform::Xxtea
