/*
 * Carries JSON to and from the cloud service. Get, Post and, through Post, CallFunction all end in
 * Exchange, which turns failures into CloudErrors. The dependency status and the installation
 * token are answered locally, without a request.
 */
#include "platform/cloud/Cloud.h"

#include "engine/core/Enum.h"
#include "platform/backend/LocalBackend.h"
#include "platform/http/Http.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace platform::Cloud {
namespace {

// Short, because the boot waits for some of these.
constexpr float TimeoutSeconds = 10;
// Another key would give existing installations a new token.
constexpr std::string_view InstallationKey = "cloud.installation";

Task<Value> Exchange(HttpRequest request) {
    request.timeoutSeconds = TimeoutSeconds;
    const HttpResponse response = co_await Http::Send(std::move(request));
    // Checked before parsing, so an error page that isn't JSON still reports its own status.
    if (!response.Succeeded()) throw CloudError(response.error, response.status);
    std::optional<Value> answer = Value::ParseJson(response.body);
    if (!answer) throw CloudError("The server's answer is not JSON", response.status);
    co_return std::move(*answer);
}

} // namespace

Task<DependencyStatus> CheckAndFixDependencies() {
    co_await NextFrame();
    const std::string status = Settings::Text("standIns.cloud.status", "Available");
    co_return ParseEnum<DependencyStatus>(status).value_or(DependencyStatus::UnavailableOther);
}

Task<std::string> GetInstallationToken() {
    co_await NextFrame();
    // Nothing is awaited between the check and the write, so overlapping first calls end up with
    // the same token.
    if (!Preferences::HasKey(InstallationKey)) Preferences::SetString(InstallationKey, Crypto::NewGuid());
    co_return Preferences::GetString(InstallationKey);
}

// The path is appended as it is, so it must begin with a slash and have its parts escaped.
Task<Value> Get(std::string path) {
    return Exchange(HttpRequest::Get(ServiceAddress("cloud") + path));
}

Task<Value> Post(std::string path, Value body) {
    return Exchange(HttpRequest::Post(ServiceAddress("cloud") + path, body.ToJson(), "application/json"));
}

Task<Value> CallFunction(std::string name, Value data) {
    const Value request = Value::Map{{"data", std::move(data)}};
    const Value answer = co_await Post("/functions/" + Url::Escape(name), request);
    // Status 0 keeps this from counting as a refusal.
    if (!answer.Find("result")) throw CloudError("The function's answer has no result", 0);
    co_return answer["result"];
}

} // namespace platform::Cloud
