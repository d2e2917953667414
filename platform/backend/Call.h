// One request as a route sees it, and the ways to answer or refuse it.
#pragma once

#include "engine/core/Value.h"
#include "platform/backend/Database.h"
#include "platform/http/HttpMessage.h"

namespace platform::backend {

namespace Status {
inline constexpr int Ok = 200;
inline constexpr int NoContent = 204;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int NotFound = 404;
inline constexpr int MethodNotAllowed = 405;
inline constexpr int ServerError = 500;
} // namespace Status

// Thrown by a route. Its writes are undone, and the caller gets the status with {"error": reason}.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& reason, int status = Status::BadRequest)
        : std::runtime_error(reason), status(status) {}

    int status;
};

// Whatever reads the request throws a Refusal when it is malformed.
struct Call {
    // The fields of the query, then those of a form body, as a map of texts.
    Value Form() const;
    Value Json() const;
    // The JSON that the form's "data" field holds, enciphered with `key`.
    Value Deciphered(std::string_view key) const;
    // Empty when absent. The name's case doesn't matter.
    std::string Header(std::string_view name) const;

    const HttpRequest& request;
    Database& database;
    // What stood for the "{}" pieces of the route's path, unescaped.
    std::vector<std::string> arguments;
};

// A member that the request must have. An integer may also be written as text, as a form's are.
const std::string& RequireText(const Value& fields, std::string_view name);
int64_t RequireInteger(const Value& fields, std::string_view name);

HttpResponse JsonAnswer(const Value& body, int status = Status::Ok);

} // namespace platform::backend
