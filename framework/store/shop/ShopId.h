// The id of a shop.
#pragma once

#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

using ShopId = TypedId<struct ShopIdTag>;

} // namespace zelto
