// What goes out over HTTP, and what comes back.
#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "platform/http/Url.h"

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest PostForm(std::string url, const FormFields& form);

    HttpMethod method = HttpMethod::Get;
    std::string url;
    OrderedMap<std::string, std::string> headers;
    std::string body;
    // Sets no limit to the whole exchange, for one that must not be cut short however slow, such as a payment's: a
    // lost network still ends it.
    static constexpr float NoTimeOut = 0;

    // For the whole exchange.
    float timeoutSeconds = 60;
    size_t maxReplyBytes = 8 << 20;
};

enum class HttpResult {
    Success,
    // No whole answer came: no network, a refused address, a time-out.
    ConnectionError,
    // The status is 400 or above.
    ProtocolError,
    // The answer was too long, or couldn't be unpacked.
    DataProcessingError,
};

struct HttpResponse {
    // What a server said; the status decides the result.
    static HttpResponse Answer(int status, std::string body = {});
    static HttpResponse Failure(std::string error, HttpResult result = HttpResult::ConnectionError);

    bool Succeeded() const { return result == HttpResult::Success; }

    HttpResult result = HttpResult::ConnectionError;
    // 0 when there was no answer.
    int status = 0;
    // Empty on success.
    std::string error;
    std::string body;
};

} // namespace platform
