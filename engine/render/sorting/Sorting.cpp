/*
 * Ties a sorting's layer and order to content fields, and its layer to text through the enum's
 * names.
 */
#include "engine/render/sorting/Sorting.h"

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"

inline namespace engine {

void Sorting::Describe(Fields& f) {
    f.Optional("sortingLayer", layer);
    f.Optional("sortingOrder", order);
}

bool Sorting::SetLayerName(std::string_view name) {
    const std::optional<SortingLayer> named = ParseEnum<SortingLayer>(name);
    if (named) layer = *named;
    return named.has_value();
}

std::string_view Sorting::LayerName() const {
    // The text is the enumerator's name, such as Popup.
    return EnumName(layer);
}

} // namespace engine
