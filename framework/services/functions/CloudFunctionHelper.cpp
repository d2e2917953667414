/*
 * Wraps the cloud's function calls so that callers receive parsed JSON instead of raw text. Call
 * sends the request and passes the answer through ReadReply, which turns unreadable replies into
 * CloudError. The two sign-in functions build on Call but turn exceptions into an ordinary result.
 */
#include "framework/services/functions/CloudFunctionHelper.h"

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "platform/cloud/Cloud.h"

namespace zelto::CloudFunctionHelper {
namespace {

bool Succeeded(const Value& reply) {
    // Accepts 0 as a number or as text. Text that is no integer parses to an empty optional, which
    // doesn't equal 0, so it counts as a failure.
    return ParseInt(reply["result"].ToString()) == 0;
}

} // namespace

Task<Value> Call(std::string name, Value data) {
    co_return ReadReply(co_await platform::Cloud::CallFunction(std::move(name), std::move(data)));
}

Value ReadReply(const Value& reply) {
    // The protocol sends JSON as text; anything else is as unreadable as broken JSON.
    if (!reply.IsText()) throw platform::CloudError("The function's reply is no JSON text", 0);
    std::optional<Value> json = Value::ParseJson(reply.AsText());
    if (!json) throw platform::CloudError("The function's reply is not JSON", 0);
    return std::move(*json);
}

std::optional<double> SecondsIn(const Value& reply) {
    if (reply["seconds"].IsNull()) return std::nullopt;
    // Going through text allows both 12.5 and "12.5". A null has already returned as absent, while
    // "soon" ends in the throw below.
    const std::optional<double> seconds = ParseDouble(reply["seconds"].ToString());
    if (!seconds) throw platform::CloudError("The function's seconds are no number", 0);
    return seconds;
}

void Trace(std::string_view line) {
    if (GlobalConfig::Ins()->VerboseLog()) Log::Info("{}", line);
}

Task<std::string> GetRefreshToken(std::string authorizationCode) {
    try {
        const Value reply = co_await Call("apple-getrefreshtoken", Value::Map{{"code", authorizationCode}});
        co_return Succeeded(reply) ? reply["refresh_token"].AsText() : "";
    } catch (const std::exception&) {
        // The caller can't tell a refusal by the server from a call that failed.
        co_return "";
    }
}

Task<bool> RevokeToken(std::string authorizationCode) {
    try {
        co_return Succeeded(co_await Call("apple-revoketoken", Value::Map{{"code", authorizationCode}}));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        co_return false;
    }
}

} // namespace zelto::CloudFunctionHelper
