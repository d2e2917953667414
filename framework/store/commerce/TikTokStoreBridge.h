// Asks the platform's host for a login code or a payment. This build has no host, so both succeed at once.
#pragma once

#include <map>
#include <string>

#include "engine/core/async/Task.h"
#include "engine/scene/Component.h"

namespace zelto::tiktok {

class TikTokStoreBridge : public Component {
public:
    struct Request {
        std::string id;
        Task<std::string> answer;
    };

    static TikTokStoreBridge& Ins();

    Task<std::string> LoginAsync();
    Task<std::string> PayAsync(const std::string& tradeOrderId);

    // It ends once: by the host's reply or by its time-out.
    Request CreateRequest(int timeoutSeconds);
    // The host's reply: {"requestId", "ok", "value", "error"}.
    void OnBridgeResult(const std::string& json);

    void Describe(Fields& f) override;

private:
    Task<std::string> AnswerAtOnce(int timeoutSeconds, const std::string& value);
    void Resolve(const std::string& requestId, bool ok, const std::string& value, std::string error);
    Task<> FailOnTimeout(std::string requestId, int timeoutSeconds);

    std::map<std::string, CompletionSource<std::string>> pending;
    int requestCounter = 0;
};

} // namespace zelto::tiktok
