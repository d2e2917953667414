// The looks that a player can own: themes and tubes.
#pragma once

#include "app/shell/items/TypedItem.h"

struct ThemeDetail : ItemDetailView<ThemeDetail> {
    static constexpr std::string_view Kind = "Theme";
    using ItemDetailView::ItemDetailView;
};

struct TubeDetail : ItemDetailView<TubeDetail> {
    static constexpr std::string_view Kind = "Tube";
    using ItemDetailView::ItemDetailView;
};

class Theme : public TypedItem<Theme, ThemeDetail> {};
class Tube : public TypedItem<Tube, TubeDetail> {};
