// One exchange with a real server, through libcurl. Destroying it breaks the exchange off.
#pragma once

#include <optional>

#include "platform/http/HttpMessage.h"

struct curl_slist;

namespace platform {

class Transfer {
public:
    explicit Transfer(const HttpRequest& request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    // Sends and receives what can be without waiting.
    static void AdvanceAll();
    static int OpenCount();

    // Empty until the exchange has ended.
    const std::optional<HttpResponse>& Response() const { return response; }

private:
    static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);

    void SetLimits(const HttpRequest& request);
    void SetMessage(const HttpRequest& request);
    void Finish(int curlCode);

    void* handle;
    curl_slist* headers = nullptr;
    size_t maxReplyBytes;
    std::string received;
    std::optional<HttpResponse> response;
};

} // namespace platform
