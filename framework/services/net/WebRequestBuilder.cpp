#include "framework/services/net/WebRequestBuilder.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/services/net/RestAPI.h"
#include "platform/storage/Xxtea.h"

namespace zelto::WebRequestBuilder {
namespace {

using namespace platform;

// A real number in its shortest form, so that 1234.0 is "1234", as a whole number is.
std::string AsText(const Value& value) {
    return value.GetKind() == Value::Kind::Real ? fmt::format("{}", value.AsDouble()) : value.ToString();
}

template <class Pairs>
FormFields AsTexts(const Pairs& pairs) {
    FormFields fields;
    for (const auto& [key, value] : pairs) fields.emplace_back(key, AsText(value));
    return fields;
}

std::string ParseQueries(const std::string& url, const KeyValues& queries) {
    return url + '?' + Url::EncodeForm(AsTexts(queries));
}

void LogFailure(const Value& value) {
    Log::Info("Failed To Serialize {}", value.ToString());
}

void LogForm(const FormFields& form) {
    std::vector<std::string> items;
    for (const auto& [key, text] : form) items.insert(items.end(), {key, text});
    RestAPI::LogRequest("BuilForm", Join(items, " "));
}

std::string ToJsonString(const KeyValues& data) {
    Value members = Value::Map{};
    for (const auto& [key, text] : BuilForm(data)) members.Set(key, text);
    return members.ToJson();
}

} // namespace

HttpRequest Get(const std::string& url, const KeyValues& queries) {
    return HttpRequest::Get(ParseQueries(url, queries));
}

HttpRequest Post(const std::string& url, const FormFields& form, const KeyValues& queries) {
    return HttpRequest::PostForm(ParseQueries(url, queries), form);
}

FormFields BuilForm(const KeyValues& data) {
    for (const auto& [key, value] : data) {
        if (!value.IsNull()) continue;
        LogFailure(value);
        return {};
    }
    FormFields form = AsTexts(data);
    if (GlobalConfig::Ins()->LogRestApi()) LogForm(form);
    return form;
}

FormFields BuilForm(const Value::Map& data) {
    for (const auto& [key, value] : data) {
        if (!value.IsNull()) continue;
        Log::Info("Failed To Serialize ({}, {}", key, value.ToString());
        return {};
    }
    return AsTexts(data);
}

Value::Map ToDict(const KeyValues& data) {
    Value::Map dictionary;
    for (const auto& [key, value] : data) {
        if (!dictionary.TryAdd(key, value)) LogFailure(value);
    }
    return dictionary;
}

FormFields BuilFormWithEncryptByKey(std::string_view key, const KeyValues& data) {
    return BuilForm(KeyValues{{"data", Xxtea::EncryptToBase64(ToJsonString(data), key)}, {"enc", 1}});
}

FormFields BuilFormWithEncrypt(const KeyValues& data) {
    if (xxteaKey.empty()) throw std::logic_error("xxteaKey is not set");
    return BuilFormWithEncryptByKey(xxteaKey, data);
}

} // namespace zelto::WebRequestBuilder
