// Reads small documents from the game service: the player's country, and the games to promote.
#pragma once

#include "framework/services/net/RestAPI.h"

namespace zelto::GameServiceAPI {

// The selected profile's, as it was at the first use.
const std::string& Url();

// `request` begins with "/". Fails as RestAPI::GET does.
template <class T>
Task<std::optional<T>> Get(const std::string& request) {
    return RestAPI::GET<T>(Url() + request);
}

} // namespace zelto::GameServiceAPI
