/*
 * Reads a request's fields, JSON, headers and enciphered data for the routes, and builds their
 * JSON answers. Input that can't be used ends in a Refusal, which Backend::Handle turns into an
 * error answer.
 */
#include "platform/backend/Call.h"

#include "engine/core/text/Strings.h"
#include "platform/storage/Xxtea.h"

namespace platform::backend {
namespace {

Value Parse(std::string_view json) {
    std::optional<Value> value = Value::ParseJson(json);
    if (!value) throw Refusal("The request is not JSON");
    return std::move(*value);
}

} // namespace

Value Call::Form() const {
    Value fields = Value::Map{};
    const auto take = [&](std::string_view encoded) {
        for (const auto& [name, text] : Url::DecodeForm(encoded)) fields.Set(name, text);
    };
    if (const size_t mark = request.url.find('?'); mark != std::string::npos) take(request.url.substr(mark + 1));
    // Taken after the query, so the body's fields are set last. Matching only the start lets a
    // charset follow the type.
    if (Header("Content-Type").starts_with("application/x-www-form-urlencoded")) take(request.body);
    return fields;
}

Value Call::Json() const {
    return Parse(request.body);
}

Value Call::Deciphered(std::string_view key) const {
    const Value form = Form();
    // A missing text, a failed decryption and a result that isn't JSON each end in a Refusal of
    // their own.
    const std::optional<std::string> json = Xxtea::DecryptBase64(RequireText(form, "data"), key);
    if (!json) throw Refusal("The data can't be deciphered");
    return Parse(*json);
}

std::string Call::Header(std::string_view name) const {
    for (const auto& [header, text] : request.headers) {
        if (EqualsIgnoringCase(header, name)) return text;
    }
    // An absent header and an empty one look the same to the caller.
    return {};
}

const std::string& RequireText(const Value& fields, std::string_view name) {
    const std::string& text = fields[name].AsText();
    if (text.empty()) throw Refusal(fmt::format("'{}' must be a text", name));
    return text;
}

int64_t RequireInteger(const Value& fields, std::string_view name) {
    // Going through text lets a number in JSON and a form's field, which is always text, pass the
    // same check.
    const std::optional<int64_t> integer = ParseInt64(fields[name].ToString());
    if (!integer) throw Refusal(fmt::format("'{}' must be an integer", name));
    return *integer;
}

HttpResponse JsonAnswer(const Value& body, int status) {
    return HttpResponse::Answer(status, body.ToJson());
}

} // namespace platform::backend
