// What a partner's session token says of itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace engine {
class Fields;
}

namespace pocket_offer {

struct JwtPayload {
    // Empty for a token without a payload that is a JSON object, and for one that couldn't stand in a header.
    static std::optional<JwtPayload> Decode(std::string_view token);

    std::string Summary() const;
    void Describe(Fields& f);

    std::string userId;
    std::string sessionId;
    std::string gameId;
    std::string platform;
    std::string questCampaignId;
    int64_t iat = 0;
    std::string iss;
};

} // namespace pocket_offer
