// The parameters in the query of a link.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace zelto::UriExt {

// Values of one name are joined with ",". Escapes are left as they are. Throws for an empty address.
OrderedMap<std::string, std::string> DecodeQueryParameters(std::string_view uri);

} // namespace zelto::UriExt
