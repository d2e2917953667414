// Digests, secure random bytes and password encryption. Every string here holds raw bytes unless said otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::Crypto {

std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);
// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

// Not from the game's seeded streams, so never the same twice.
std::string RandomBytes(size_t count);
// "3f2b8c1e-9d4a-4e6f-8a7b-0c1d2e3f4a5b"
std::string NewGuid();

// AES-256-GCM under a key derived from the password.
std::string Seal(std::string_view plain, std::string_view password);
// Begins to derive the password's key on a thread of its own, for a run that is about to seal or unseal with it: the
// first of those takes the key when it is ready, rather than deriving it itself.
void DeriveKeyAhead(std::string_view password);
// Empty when the password is another or a single bit has changed.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view password);

} // namespace platform::Crypto
