/*
 * Logs in to the commerce service and sends its authorized requests. A request asks
 * EnsureSessionAsync for the stored token, which it gets by a new login if there is none, and
 * SendAsync puts it in the header. A 401 drops the token, logs in again and repeats the request
 * once. The token and the player id are both written to local storage, so a later run can start
 * from them.
 */
#include "framework/store/commerce/TikTokSession.h"

#include "engine/core/ValueJson.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/store/commerce/TikTokLocalStore.h"
#include "framework/store/commerce/TikTokRecords.h"
#include "framework/store/commerce/TikTokStoreBridge.h"
#include "framework/store/commerce/TikTokStoreConfig.h"
#include "platform/http/Http.h"

namespace zelto::tiktok {
namespace {

using platform::HttpMethod;

constexpr int Unauthorized = 401;
// Stands for a login's reply in an error, since errors are logged and the reply may hold a token.
constexpr const char* Redacted = "<redacted>";

} // namespace

// Takes the id saved by an earlier login, so PlayerId() can answer before this run has logged in.
TikTokSession::TikTokSession() : playerId(TikTokLocalStore::Load(TikTokStoreConfig::Ins()->playerIdKey)) {}

Value TikTokSession::Parse(const std::string& json) {
    if (json.empty()) return {};
    JsonReading reading = ReadJson(json);
    // Valid JSON of another kind is refused too: "[1]" parses but is a list, so it throws, while
    // "null" passes and comes back as a null value.
    if (reading.value && !(reading.value->IsMap() || reading.value->IsNull()))
        reading.error = "the reply is not a record";
    if (!reading.error.empty())
        throw TikTokStoreException("Unreadable response: " + json,
                                   std::make_exception_ptr(std::runtime_error(reading.error)));
    return *reading.value;
}

Task<std::string> TikTokSession::EnsureSessionAsync(bool forceRefresh) {
    const std::string tokenKey = TikTokStoreConfig::Ins()->sessionTokenKey;
    if (forceRefresh) {
        // Deleted before the login starts, so if the login fails, the refused token isn't picked
        // up by the next request.
        TikTokLocalStore::Delete(tokenKey);
    } else if (std::string stored = TikTokLocalStore::Load(tokenKey); !stored.empty()) {
        co_return stored;
    }

    const std::string code = co_await TikTokStoreBridge::Ins().LoginAsync();
    if (code.empty()) throw TikTokStoreException("tiktok login returned no authorization code");
    const Value login = Value::Map{{"code", code}, {"userId", UserData::UserId()}};
    const Response response =
        co_await SendAsync(HttpMethod::Post, TikTokStoreConfig::Ins()->Url("/auth/tiktok/login"), login.ToJson(), {});
    if (!IsSuccess(response.status))
        throw TikTokStoreException(fmt::format("auth failed ({}): {}", response.status, Redacted));

    // Parse isn't used here because its error quotes the whole body, which may hold the token.
    const Value reply = Value::ParseJson(response.body).value_or(Value());
    const std::string& token = reply["sessionToken"].AsText();
    if (token.empty()) throw TikTokStoreException(fmt::format("auth returned no session token: {}", Redacted));
    TikTokLocalStore::Save(tokenKey, token);
    // A reply without an id leaves the one already known in place.
    if (!reply["playerId"].AsText().empty()) {
        playerId = reply["playerId"].AsText();
        TikTokLocalStore::Save(TikTokStoreConfig::Ins()->playerIdKey, playerId);
    }
    co_return token;
}

Task<TikTokSession::Response> TikTokSession::SendAuthorizedAsync(HttpMethod method, std::string path,
                                                                 std::string bodyJson) {
    const std::string url = TikTokStoreConfig::Ins()->Url(path);
    const Response response = co_await SendAsync(method, url, bodyJson, co_await EnsureSessionAsync(false));
    // Only 401 leads to a second try. Whatever that one returns goes to the caller, even another
    // 401, so a request is sent twice at most.
    if (response.status != Unauthorized) co_return response;
    co_return co_await SendAsync(method, url, bodyJson, co_await EnsureSessionAsync(true));
}

Task<TikTokSession::Response> TikTokSession::SendAsync(HttpMethod method, std::string url, std::string bodyJson,
                                                       std::string sessionToken) {
    auto request = method == HttpMethod::Get ? platform::HttpRequest::Get(url)
                                             : platform::HttpRequest::Post(url, bodyJson, "application/json");
    // The login itself passes an empty token and so goes out without this header.
    if (!sessionToken.empty()) request.headers["Authorization"] = "Bearer " + sessionToken;
    // A slow answer to an order must not fail a purchase that the player may have paid for.
    request.timeoutSeconds = platform::HttpRequest::NoTimeOut;

    const Response response = co_await platform::Http::Send(std::move(request));
    // Only a failed connection throws; any other result goes back with its status for the caller
    // to judge.
    if (response.result == platform::HttpResult::ConnectionError) {
        throw TikTokStoreException(
            fmt::format("{} {} transport error: {}", method == HttpMethod::Get ? "GET" : "POST", url, response.error));
    }
    co_return response;
}

} // namespace zelto::tiktok
