#include "framework/services/partner/PartnerApi.h"

#include "engine/core/Enum.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/backend/PartnerProtocol.h"
#include "platform/http/Http.h"
#include "platform/storage/Xxtea.h"

namespace pocket_offer {
namespace {

using platform::HttpRequest;
using platform::HttpResponse;

constexpr int MaxJwtRetries = 2;
constexpr float RetrySeconds = 2;
constexpr float PostTimeoutSeconds = 60;
constexpr float GetTimeoutSeconds = 30;
constexpr const char* Platform = "android";
constexpr const char* FingerprintHeader = "x-device-fingerprint";

// A reply without a code counts as a refusal.
int CodeOf(const Value& reply) {
    return reply["code"].AsInt(-1);
}

} // namespace

Task<> PartnerApi::ValidateJwtTracking() {
    for (int attempt = 1;; ++attempt) {
        log.Info("Validating JWT tracking session... (attempt {}/{})", attempt, MaxJwtRetries);
        try {
            co_await AttemptValidation();
            co_return;
        } catch (const std::runtime_error& error) {
            log.Error("JWT validation failed (attempt {}): {}", attempt, error.what());
            log.Error("Exception details: {}: {}", ShortClassName(typeid(error)), error.what());
            if (attempt == MaxJwtRetries) {
                log.Error("JWT validation failed after {} attempts. Giving up.", MaxJwtRetries);
                throw;
            }
        }
        log.Info("Retrying JWT validation in 2 seconds... (attempt {}/{})", attempt + 1, MaxJwtRetries);
        co_await UnscaledSeconds(RetrySeconds);
    }
}

Task<> PartnerApi::TrackDeepLink(std::string deeplink) {
    log.Info("TrackDeeplink called with deeplink: {}", deeplink);
    if (deviceFingerPrint.empty()) co_return log.Error("Device fingerprint is required. Cannot track deeplink.");
    const Value payload =
        Value::Map{{"deeplink", deeplink}, {"deviceFingerprint", deviceFingerPrint}, {"platform", Platform}};
    log.Info("Deeplink tracking data to encrypt: {}", payload.ToJson());
    try {
        const Value reply = co_await MakePostRequest("quests/trackingDeeplink",
                                                     Value::Map{{"gameId", gameId}, {"data", EncryptPayload(payload)}});
        if (CodeOf(reply) != 0) {
            co_return log.Warning("TrackDeeplink returned non-zero code: {}, message: {}", CodeOf(reply),
                                  reply["message"].AsText());
        }
        log.Info("Successfully tracked deeplink: {}, deviceFingerprint: {}, platform: {}, message: {}", deeplink,
                 deviceFingerPrint, Platform, reply["message"].AsText());
    } catch (const std::runtime_error& error) {
        log.Error("Track DeepLink failed: {}", error.what());
    }
}

Task<> PartnerApi::TrackEstimateRevenue(EstimateRevenueData report) {
    const Value payload = Value::Map{
        {"adSource", report.adSource},       {"adFormat", report.adFormat},
        {"revenue", report.revenue},         {"country", report.country ? Value(*report.country) : Value()},
        {"biddingType", report.biddingType}, {"instanceName", report.instanceName},
    };
    log.Info("Estimate revenue data to encrypt: {}", payload.ToJson());
    try {
        const Value reply = co_await MakePostRequest("questUserTrackings/trackingEstimateRevenue",
                                                     Value::Map{{"data", EncryptPayload(payload)}});
        if (CodeOf(reply) != 0) co_return;
        log.Info(
            "Successfully tracked estimate adFormat: {}, adSource: {}, revenue: {}, country: {}, biddingType: {}, "
            "instanceName: {}, message: {}",
            report.adFormat, report.adSource, report.revenue, report.country.value_or(""), report.biddingType,
            report.instanceName, reply["message"].AsText());
    } catch (const std::runtime_error& error) {
        log.Error("TrackEstimateRevenue failed: {}", error.what());
    }
}

Task<Value> PartnerApi::MakePostRequest(std::string endpoint, Value requestBody) {
    log.Info("MakePostRequest called with endpoint: {}", endpoint);
    const std::string address = url + "/" + endpoint;
    log.Info("Created URL: {}", address);
    log.Info("Creating the web request");
    HttpRequest request = HttpRequest::Post(address, requestBody.ToJson(), "application/json");
    log.Info("Web request created");
    log.Info("Request handlers set");
    IdentifySession(request);
    request.timeoutSeconds = PostTimeoutSeconds;
    log.Info("POST Request: {}", request.url);
    log.Info("Request Body: {}", request.body);
    log.Info("About to send web request...");
    try {
        const HttpResponse response = co_await platform::Http::Send(std::move(request));
        log.Info("Web request sent. Result: {}", EnumName(response.result));
        if (!response.Succeeded()) FailPost(response);
        co_return ReadReply(response);
    } catch (const std::runtime_error& error) {
        log.Error("HTTP POST request failed: {}", error.what());
        throw;
    }
}

Task<Value> PartnerApi::MakeGetRequest(std::string endpoint, platform::FormFields queryParams) {
    // Encoded, so that a value holding "&", "=" or "#" can't add a pair of its own or cut the address short.
    const std::string query = queryParams.empty() ? "" : "?" + platform::Url::EncodeForm(queryParams);
    HttpRequest request = HttpRequest::Get(url + "/" + endpoint + query);
    request.headers = {
        {"Authorization", "Bearer " + jwt}, {"Content-Type", "application/json"}, {FingerprintHeader, "tarnowvale"}};
    request.timeoutSeconds = GetTimeoutSeconds;
    log.Info("GET Request: {}", request.url);
    try {
        const HttpResponse response = co_await platform::Http::Send(std::move(request));
        if (response.Succeeded()) co_return ReadReply(response);
        throw std::runtime_error(fmt::format("HTTP Error: {} - {}", response.error, response.status));
    } catch (const std::runtime_error& error) {
        log.Error("HTTP GET request failed: {}", error.what());
        throw;
    }
}

std::string PartnerApi::XXTEAEncrypt(std::string_view data) {
    return platform::Xxtea::EncryptToBase64(data, platform::PartnerProtocol::CipherKey());
}

std::string PartnerApi::XXTEADecrypt(std::string_view encryptedData) const {
    if (auto plain = platform::Xxtea::DecryptBase64(encryptedData, platform::PartnerProtocol::CipherKey()))
        return *plain;
    constexpr const char* Reason = "the text is damaged, or of another key";
    log.Error("XXTEA decryption failed: {}", Reason);
    throw std::runtime_error(Reason);
}

Task<> PartnerApi::AttemptValidation() {
    log.Info("JWT Token: {}", platform::MaskToken(jwt));
    log.Info("Device Fingerprint: {}", deviceFingerPrint);
    log.Info("Base URL: {}", url);
    if (jwt.empty()) throw std::runtime_error("JWT token is empty or null");
    if (deviceFingerPrint.empty()) throw std::runtime_error("Device fingerprint is empty or null");

    log.Info("About to make POST request...");
    const Value reply = co_await MakePostRequest("quests/validateJwtTracking", Value::Map{});
    if (CodeOf(reply) != 0) {
        log.Error("JWT validation failed with code {}: {}", CodeOf(reply), reply["message"].AsText());
        throw std::runtime_error("Failed to validate JWT: " + reply["message"].AsText());
    }
    log.Success("JWT tracking session validated successfully");
}

void PartnerApi::IdentifySession(HttpRequest& request) const {
    if (!jwt.empty()) {
        log.Info("Setting Authorization header with JWT: {}", platform::MaskToken(jwt));
        request.headers["Authorization"] = "Bearer " + jwt;
    }
    if (!deviceFingerPrint.empty()) {
        log.Info("Setting device fingerprint header: {}", deviceFingerPrint);
        request.headers[FingerprintHeader] = deviceFingerPrint;
    }
}

void PartnerApi::FailPost(const HttpResponse& response) const {
    const std::string body = response.body.empty() ? "No response body" : response.body;
    log.Error("HTTP Error: {}", response.error);
    log.Error("Response Code: {}", response.status);
    log.Error("Response Body: {}", body);
    throw std::runtime_error(fmt::format("HTTP Error: {} - {} - {}", response.error, response.status, body));
}

Value PartnerApi::ReadReply(const HttpResponse& response) const {
    log.Info("Response: {}", response.body);
    const std::optional<Value> reply = Value::ParseJson(response.body);
    if (!reply || !reply->IsMap()) throw std::runtime_error("The reply is no JSON object");
    return *reply;
}

std::string PartnerApi::EncryptPayload(const Value& payload) const {
    const std::string data = XXTEAEncrypt(payload.ToJson());
    log.Info("Encrypted data length: {}", data.size());
    return data;
}

} // namespace pocket_offer
