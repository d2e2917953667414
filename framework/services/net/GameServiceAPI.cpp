#include "framework/services/net/GameServiceAPI.h"

#include "framework/core/definitions/config/GlobalConfig.h"
#include "platform/backend/LocalBackend.h"

namespace zelto::GameServiceAPI {

const std::string& Url() {
    static const std::string url = platform::ServiceAddress("game", GlobalConfig::Ins()->GameServiceURL());
    return url;
}

} // namespace zelto::GameServiceAPI
