/*
 * Logs each request without the name, then hashes the name and capitalises the hex digits.
 */
#include "framework/core/texts/Sha256Text.h"

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "platform/storage/Crypto.h"

std::string GenerateSHA256(std::string_view name) {
    Log::Info("Generating SHA256 hash");
    return ToUpper(platform::Crypto::ToHex(platform::Crypto::Sha256(name)));
}
