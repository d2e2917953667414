// What the partner-offer client and the backend's partner routes must agree on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::PartnerProtocol {

// The key of the payloads and of the stored token: the setting "partner.key".
std::string CipherKey();

// The JSON text in a web token's middle segment. Empty when it has none. The signature is not checked.
std::optional<std::string> TokenPayload(std::string_view token);

} // namespace platform::PartnerProtocol
