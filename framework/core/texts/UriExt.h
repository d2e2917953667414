// The parameters in the query of a link.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace zelto::UriExt {

// Values of one name are joined with ",", and escapes are left as they are. An empty query gives no parameters, and an
// address without one throws.
OrderedMap<std::string, std::string> DecodeQueryParameters(std::string_view uri);

} // namespace zelto::UriExt
