// The client of the app's own backends. Nothing is retried or cached.
#pragma once

#include "engine/content/Fields.h"
#include "engine/core/async/Task.h"
#include "framework/services/net/WebRequestBuilder.h"

// Whatever keeps a whole, successful answer from arriving fails the task with "HTTP ERROR ...". A typed call gives
// nothing for an empty body, and fails for one that isn't a T.
namespace zelto::RestAPI {

// In seconds.
inline int timeOut = 20;

void LogRequest(std::string_view method, std::string_view uri);
void LogResponse(std::string_view method, std::string_view uri, std::string_view response);

// Null for an empty text. Throws for one that isn't JSON.
Value ParseBody(std::string_view json);

template <class T>
std::string Serialize(const T& value) {
    return ToValue(value).ToJson();
}

template <class T>
std::optional<T> Deserialize(std::string_view json) {
    const Value value = ParseBody(json);
    return value.IsNull() ? std::nullopt : std::optional<T>(FromValue<T>(value));
}

Task<std::string> GET(std::string requestUrl, KeyValues queries = {});
Task<std::string> POST(std::string requestUrl, platform::FormFields form);
Task<std::string> PostJson(std::string requestUrl, std::string json);

template <class T>
Task<std::optional<T>> GET(std::string requestUrl, KeyValues queries = {}) {
    co_return Deserialize<T>(co_await GET(std::move(requestUrl), std::move(queries)));
}

template <class T>
Task<std::optional<T>> POST(std::string requestUrl, platform::FormFields form) {
    co_return Deserialize<T>(co_await POST(std::move(requestUrl), std::move(form)));
}

template <class T>
Task<std::optional<T>> POST(std::string requestUrl, const KeyValues& data) {
    return POST<T>(std::move(requestUrl), WebRequestBuilder::BuilForm(data));
}

// Posts a record as JSON.
template <class K, Described T>
Task<std::optional<K>> POST(std::string requestUrl, T data) {
    co_return Deserialize<K>(co_await PostJson(std::move(requestUrl), Serialize(data)));
}

} // namespace zelto::RestAPI
