// The login to the commerce service. Its token is kept, and used until the service answers 401.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/core/async/Task.h"
#include "platform/http/HttpMessage.h"

namespace zelto::tiktok {

class TikTokSession : public Object {
public:
    using Response = platform::HttpResponse;

    TikTokSession();

    static bool IsSuccess(int status) { return status >= 200 && status <= 299; }
    // Null for an empty text. Throws for one that is no JSON object.
    static Value Parse(const std::string& json);

    const std::string& PlayerId() const { return playerId; }
    Task<std::string> EnsureSessionAsync(bool forceRefresh);
    // A refused token costs one new login. An error status is no failure here.
    Task<Response> SendAuthorizedAsync(platform::HttpMethod method, std::string path, std::string bodyJson = {});

private:
    Task<Response> SendAsync(platform::HttpMethod method, std::string url, std::string bodyJson,
                             std::string sessionToken);

    std::string playerId;
};

} // namespace zelto::tiktok
