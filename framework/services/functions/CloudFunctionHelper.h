// Calls the cloud's functions, whose replies are JSON texts, and the two that deal with a sign-in code.
#pragma once

#include "engine/core/Value.h"
#include "engine/core/async/Task.h"

namespace zelto::CloudFunctionHelper {

// Fails when the call does, or its reply isn't JSON written as a text.
Task<Value> Call(std::string name, Value data = {});
Value ReadReply(const Value& reply);
// The reply's "seconds", if it has them. Throws when they are no number.
std::optional<double> SecondsIn(const Value& reply);
// A line in the verbose log.
void Trace(std::string_view line);

// Empty for any failure.
Task<std::string> GetRefreshToken(std::string authorizationCode);
// Logs a failure and gives false.
Task<bool> RevokeToken(std::string authorizationCode);

} // namespace zelto::CloudFunctionHelper
