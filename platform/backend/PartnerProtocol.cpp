/*
 * Reads the shared cipher key from the settings, and unpacks a web token's payload by turning its
 * URL-safe base64 into the standard form before decoding.
 */
#include "platform/backend/PartnerProtocol.h"

#include "engine/core/text/Base64.h"
#include "engine/core/text/Strings.h"
#include "platform/storage/Settings.h"

namespace platform {

std::string PartnerProtocol::CipherKey() {
    return Settings::Text("partner.key", "c0e17b5f92d4a3806e1fb7c2");
}

std::optional<std::string> PartnerProtocol::TokenPayload(std::string_view token) {
    const std::vector<std::string> segments = Split(token, '.');
    if (segments.size() < 2) return std::nullopt;
    std::string base64 = Replace(Replace(segments[1], "-", "+"), "_", "/");
    // Restores the padding that web tokens drop: 6 letters get two "=", 7 get one, 8 none.
    if (base64.size() % 4 >= 2) base64.append(4 - base64.size() % 4, '=');
    return DecodeBase64(base64);
}

} // namespace platform
