/*
 * Matches requests to the platform's host with their answers by a numeric id. CreateRequest files
 * a completion source under a new id and starts its time-out; Resolve takes it out and completes
 * or fails it, whether called by a host reply, the time-out or AnswerAtOnce.
 */
#include "framework/store/commerce/TikTokStoreBridge.h"

#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/SceneFields.h"
#include "framework/store/commerce/TikTokRecords.h"
#include "framework/store/commerce/TikTokStoreConfig.h"
#include "platform/storage/Settings.h"

namespace zelto::tiktok {

REGISTER_CLASS(TikTokStoreBridge);

// Created on first use and kept across scenes, so requests that are still waiting outlive a scene
// change.
TikTokStoreBridge& TikTokStoreBridge::Ins() {
    static Ref<TikTokStoreBridge> instance;
    if (!instance) {
        instance = Node::Create("TikTokStoreBridge")->Add<TikTokStoreBridge>();
        instance->GetNode().KeepAcrossScenes();
    }
    return *instance;
}

void TikTokStoreBridge::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("OnBridgeResult", &TikTokStoreBridge::OnBridgeResult);
}

Task<std::string> TikTokStoreBridge::LoginAsync() {
    return AnswerAtOnce(TikTokStoreConfig::Ins()->loginTimeoutSeconds,
                        platform::Settings::Text("commerce.loginCode", "stub-pretend-auth-word"));
}

Task<std::string> TikTokStoreBridge::PayAsync(const std::string& tradeOrderId) {
    return AnswerAtOnce(TikTokStoreConfig::Ins()->payTimeoutSeconds, tradeOrderId);
}

// Goes through the same request path as a real reply, but the task is already complete when it is
// returned. The time-out still runs and later finds nothing to fail.
Task<std::string> TikTokStoreBridge::AnswerAtOnce(int timeoutSeconds, const std::string& value) {
    const Request request = CreateRequest(timeoutSeconds);
    Resolve(request.id, true, value, {});
    return request.answer;
}

TikTokStoreBridge::Request TikTokStoreBridge::CreateRequest(int timeoutSeconds) {
    const std::string id = std::to_string(++requestCounter);
    // Indexing creates the entry, which must exist before the time-out or a reply looks for it.
    // The first id is "1".
    Request request{id, pending[id].GetTask()};
    FailOnTimeout(id, timeoutSeconds);
    return request;
}

void TikTokStoreBridge::OnBridgeResult(const std::string& json) {
    const std::optional<Value> parsed = Value::ParseJson(json);
    // A reply can hold the login code, so the log gets none of it.
    if (!parsed) return Log::Error("[TikTokStore] Unreadable bridge result '<redacted>': it is not JSON");
    const Value& result = *parsed;
    if (result["requestId"].AsText().empty())
        return Log::Error("[TikTokStore] Bridge result without request id: <redacted>");
    Resolve(result["requestId"].AsText(), result["ok"].AsBool(), result["value"].AsText(), result["error"].AsText());
}

void TikTokStoreBridge::Resolve(const std::string& requestId, bool ok, const std::string& value, std::string error) {
    // Taking the entry out first is what makes a request end once: a late reply, a repeated one or
    // the time-out finds no entry and does nothing.
    const auto request = pending.extract(requestId);
    if (!request) return;
    if (error.empty()) error = "unknown_error";

    if (ok) {
        request.mapped().Complete(value);
    } else if (Contains(ToLower(error), "cancel")) {
        // Any error containing "cancel" counts, whatever its case: "User_Cancelled" ends up here,
        // and TikTokStore reports it as the player's choice and not as an error.
        request.mapped().Fail(std::make_exception_ptr(TikTokPurchaseCancelledException(error)));
    } else {
        request.mapped().Fail(std::make_exception_ptr(TikTokStoreException(error)));
    }
}

Task<> TikTokStoreBridge::FailOnTimeout(std::string requestId, int timeoutSeconds) {
    co_await UnscaledSeconds(static_cast<float>(timeoutSeconds));
    // The text has no "cancel" in it, so Resolve treats a time-out as an ordinary failure. Keep it
    // that way if the wording changes.
    Resolve(requestId, false, {}, fmt::format("bridge_timeout after {}s", timeoutSeconds));
}

} // namespace zelto::tiktok
