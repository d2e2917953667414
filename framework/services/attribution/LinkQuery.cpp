/*
 * Converts between the query part of a link and a map of parameters, and looks names up in such a
 * map without regard to case.
 */
#include "framework/services/attribution/LinkQuery.h"

#include "engine/core/text/Strings.h"
#include "platform/http/Url.h"

namespace zelto {

Value::Map LinkQuery::ParseQueryString(std::string_view url) {
    // Without a "?", find gives npos, and npos + 1 wraps to 0, so the whole text is read as the
    // query.
    url.remove_prefix(url.find('?') + 1);
    Value::Map parameters;
    for (auto& [name, value] : platform::Url::DecodeForm(url.substr(0, url.find('#')))) {
        const auto same =
            std::ranges::find_if(parameters, [&](const auto& each) { return EqualsIgnoringCase(each.first, name); });
        // A repeated name keeps its first spelling and takes the later value: "?Id=1&id=2" gives
        // one entry, "Id" with 2.
        parameters[same == parameters.end() ? name : same->first] = std::move(value);
    }
    return parameters;
}

std::string LinkQuery::ToQueryString(const Value::Map& parameters) {
    platform::FormFields fields;
    for (const auto& [name, value] : parameters) fields.emplace_back(name, value.ToString());
    return platform::Url::EncodeForm(fields);
}

const Value* LinkQuery::Find(const Value::Map& parameters, std::string_view name) {
    for (const auto& [key, value] : parameters) {
        if (EqualsIgnoringCase(key, name)) return &value;
    }
    return nullptr;
}

} // namespace zelto
