#include "framework/services/partner/JwtPayload.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "platform/backend/PartnerProtocol.h"

namespace pocket_offer {

std::optional<JwtPayload> JwtPayload::Decode(std::string_view token) {
    const auto isVisibleAscii = [](char c) { return c > ' ' && c <= '~'; };
    if (!Contains(token, ".") || !std::ranges::all_of(token, isVisibleAscii)) {
        Log::Error("Invalid JWT token");
        return std::nullopt;
    }
    const std::optional<Value> json = Value::ParseJson(::platform::PartnerProtocol::TokenPayload(token).value_or(""));
    try {
        if (json && json->IsMap()) return FromValue<JwtPayload>(*json);
    } catch (const std::runtime_error&) {
        // A claim of the wrong kind makes it no payload of ours.
    }
    return std::nullopt;
}

std::string JwtPayload::Summary() const {
    return fmt::format("userId: {}, sessionId: {}, questCampaignId: {}", userId, sessionId, questCampaignId);
}

void JwtPayload::Describe(Fields& f) {
    f.Optional("userId", userId);
    f.Optional("sessionId", sessionId);
    f.Optional("gameId", gameId);
    f.Optional("platform", platform);
    f.Optional("questCampaignId", questCampaignId);
    f.Optional("iat", iat);
    f.Optional("iss", iss);
}

} // namespace pocket_offer
