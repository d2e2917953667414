// Where something is drawn among its peers: by layer, then by order, the higher in front.
#pragma once

#include <compare>
#include <string_view>

inline namespace engine {

class Fields;

enum class SortingLayer { Background, Default, Foreground, Effects, UI, Popup, Top };

struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;

    // Lists `sortingLayer` and `sortingOrder` among its owner's fields.
    void Describe(Fields& f);

    // For code that keeps the layer by its name: false, and no change, for a name that is no layer.
    bool SetLayerName(std::string_view name);
    std::string_view LayerName() const;
};

} // namespace engine
