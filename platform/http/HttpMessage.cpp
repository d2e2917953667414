/*
 * Builds requests and responses whose fields agree with each other. Post starts from Get and
 * PostForm from Post, so the default limits hold until a caller changes them.
 */
#include "platform/http/HttpMessage.h"

namespace platform {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest request = Get(std::move(url));
    request.method = HttpMethod::Post;
    request.headers["Content-Type"] = std::move(contentType);
    request.body = std::move(body);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& form) {
    return Post(std::move(url), Url::EncodeForm(form), "application/x-www-form-urlencoded");
}

// A 204 becomes Success with no error text; a 404 becomes ProtocolError with "HTTP 404". The body
// is kept in both cases.
HttpResponse HttpResponse::Answer(int status, std::string body) {
    constexpr int FirstErrorStatus = 400;
    if (status < FirstErrorStatus) return {HttpResult::Success, status, "", std::move(body)};
    return {HttpResult::ProtocolError, status, "HTTP " + std::to_string(status), std::move(body)};
}

// The status is 0 even if a server had begun to answer, as with a reply that is too long.
HttpResponse HttpResponse::Failure(std::string error, HttpResult result) {
    return {result, 0, std::move(error), ""};
}

} // namespace platform
