#include "engine/render/sorting/Sorting.h"

#include "engine/content/Fields.h"

inline namespace engine {

void Sorting::Describe(Fields& f) {
    f.Optional("sortingLayer", layer);
    f.Optional("sortingOrder", order);
}

} // namespace engine
