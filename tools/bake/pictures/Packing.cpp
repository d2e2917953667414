#include "tools/bake/pictures/Packing.h"

#include <algorithm>

#include <glm/common.hpp>

namespace bake {

namespace {

constexpr int PageSide = 2048;
// Cells are whole multiples of the margin, which keeps neighbours apart in the first reduced copies of a page too.
constexpr int Margin = 4;
constexpr int BackdropSide = 1280;
constexpr int BackdropArea = 768 * 768;

bool IsBackdrop(glm::ivec2 size) {
    return std::max(size.x, size.y) > BackdropSide || size.x * size.y > BackdropArea;
}

glm::ivec2 CellFor(glm::ivec2 size) {
    return (size + Margin - 1) / Margin * Margin + 2 * Margin;
}

void PackInRows(std::span<const glm::ivec2> sizes, std::span<const size_t> tallestFirst,
                std::vector<PackedPage>& pages) {
    PackedPage page{.margin = Margin};
    glm::ivec2 cursor(0);
    for (const size_t picture : tallestFirst) {
        const glm::ivec2 cell = CellFor(sizes[picture]);
        if (cursor.x + cell.x > PageSide) cursor = {0, page.size.y};
        if (cursor.y + cell.y > PageSide) {
            pages.push_back(std::exchange(page, {.margin = Margin}));
            cursor = {0, 0};
        }
        page.places.push_back({picture, cursor + Margin});
        page.size = glm::max(page.size, cursor + cell);
        cursor.x += cell.x;
    }
    if (!page.places.empty()) pages.push_back(std::move(page));
}

} // namespace

std::vector<PackedPage> PackPages(std::span<const glm::ivec2> sizes) {
    std::vector<PackedPage> pages;
    std::vector<size_t> small;
    for (size_t picture = 0; picture < sizes.size(); ++picture) {
        if (IsBackdrop(sizes[picture])) {
            pages.push_back({.size = sizes[picture], .places = {{picture, {0, 0}}}});
        } else {
            small.push_back(picture);
        }
    }
    std::ranges::stable_sort(small, std::greater(), [&](size_t picture) { return sizes[picture].y; });
    PackInRows(sizes, small, pages);
    return pages;
}

} // namespace bake
