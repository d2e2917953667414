#include "framework/services/net/RestAPI.h"

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "platform/http/Http.h"

namespace zelto::RestAPI {
namespace {

using namespace platform;

bool IsLogging() {
    return GlobalConfig::Ins()->LogRestApi();
}

std::string TakeBody(const HttpResponse& response, std::string_view method, std::string_view requestUrl) {
    if (!response.Succeeded()) throw std::runtime_error(fmt::format("HTTP ERROR {} {}", response.error, requestUrl));
    if (IsLogging()) LogResponse(method, requestUrl, response.body);
    return response.body;
}

Task<std::string> Send(HttpRequest request, std::string requestUrl) {
    const std::string_view method = request.method == HttpMethod::Get ? "GET" : "POST";
    if (IsLogging()) LogRequest(method, request.url);
    request.timeoutSeconds = static_cast<float>(timeOut);
    co_return TakeBody(co_await Http::Send(std::move(request)), method, requestUrl);
}

} // namespace

void LogRequest(std::string_view method, std::string_view uri) {
    Log::Info("RestAPI-{}: {}", method, uri);
}

void LogResponse(std::string_view method, std::string_view uri, std::string_view response) {
    if (const size_t slash = uri.rfind('/'); slash != std::string_view::npos) uri.remove_prefix(slash);
    Log::Info("RestAPI-{}-res: {}\n{}", method, uri, response);
}

Value ParseBody(std::string_view json) {
    if (Trim(json).empty()) return {};
    std::optional<Value> value = Value::ParseJson(json);
    if (!value) throw std::runtime_error("The answer is not JSON");
    return std::move(*value);
}

Task<std::string> GET(std::string requestUrl, KeyValues queries) {
    return Send(WebRequestBuilder::Get(requestUrl, queries), requestUrl);
}

Task<std::string> POST(std::string requestUrl, FormFields form) {
    return Send(WebRequestBuilder::Post(requestUrl, form), requestUrl);
}

Task<std::string> PostJson(std::string requestUrl, std::string json) {
    HttpRequest request = HttpRequest::Post(requestUrl, std::move(json), "application/json");
    request.headers["Accept"] = "application/json";
    const HttpResponse response = co_await Http::Send(std::move(request));
    if (response.Succeeded()) {
        Log::Info("{} : {}", response.status, response.body);
    } else {
        Log::Error("{} : {}", response.status, response.error);
    }
    co_return TakeBody(response, "POST", requestUrl);
}

} // namespace zelto::RestAPI
