// The random pick that avoids one value. ListExt's searches take arrays as they are.
#pragma once

#include "framework/core/collections/ListExt.h"

namespace ArrayExt {

// A lone element is picked whatever it is. Mind the default: of two or more numbers, 0 is never picked.
template <class Items>
ListExt::ItemOf<Items> Random(const Items& array, const ListExt::ItemOf<Items>& except = {}) {
    return ListExt::detail::RandomBesides(array, {except});
}

} // namespace ArrayExt
