/*
 * Cuts the query out of a link and collects its name and value pairs, with ";" and "&" both
 * separating them.
 */
#include "framework/core/texts/UriExt.h"

#include <stdexcept>

#include "engine/core/text/Strings.h"

namespace zelto::UriExt {
namespace {

// An address without a "?" has no query, which is not the same as an empty one.
std::string_view QueryOf(std::string_view uri) {
    // The fragment goes first, so a "?" behind the "#" doesn't start a query.
    uri = uri.substr(0, uri.find('#'));
    const size_t mark = uri.find('?');
    if (mark == std::string_view::npos) throw std::invalid_argument("uri");
    const size_t start = uri.find_first_not_of('?', mark);
    return start == std::string_view::npos ? "" : uri.substr(start);
}

} // namespace

OrderedMap<std::string, std::string> DecodeQueryParameters(std::string_view uri) {
    OrderedMap<std::string, std::string> parameters;
    for (const std::string& piece : Split(Replace(QueryOf(uri), ";", "&"), '&')) {
        std::vector<std::string> parts = Split(piece, '=');
        std::erase(parts, "");
        if (parts.empty()) continue;
        const std::string value = Join(std::span(parts).subspan(1), "=");
        // A repeated name adds to its value: "a=1&a=2" gives "1,2".
        if (!parameters.TryAdd(parts.front(), value)) parameters[parts.front()] += "," + value;
    }
    return parameters;
}

} // namespace zelto::UriExt
