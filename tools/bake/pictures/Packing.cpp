#include "tools/bake/pictures/Packing.h"

#include <algorithm>
#include <iterator>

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

// Rows across pages of the given width, each row as tall as its first picture.
std::vector<PackedPage> PackInRows(std::span<const glm::ivec2> sizes, std::span<const size_t> tallestFirst, int width) {
    std::vector<PackedPage> pages;
    PackedPage page{.margin = Margin};
    glm::ivec2 cursor(0);
    for (const size_t picture : tallestFirst) {
        const glm::ivec2 cell = CellFor(sizes[picture]);
        if (cursor.x + cell.x > width) cursor = {0, page.size.y};
        if (cursor.y + cell.y > PageSide) {
            pages.push_back(std::exchange(page, {.margin = Margin}));
            cursor = {0, 0};
        }
        page.places.push_back({picture, cursor + Margin});
        page.size = glm::max(page.size, cursor + cell);
        cursor.x += cell.x;
    }
    if (!page.places.empty()) pages.push_back(std::move(page));
    return pages;
}

long Area(std::span<const PackedPage> pages) {
    long area = 0;
    for (const PackedPage& page : pages) area += static_cast<long>(page.size.x) * page.size.y;
    return area;
}

// Rows as wide as a page can be leave a shelf of empty pixels under every picture shorter than its row's first, and a
// page is decoded and held whole: of the widths that need no more pages, the one that leaves the least.
std::vector<PackedPage> PackInLeastRoom(std::span<const glm::ivec2> sizes, std::span<const size_t> tallestFirst) {
    std::vector<PackedPage> best = PackInRows(sizes, tallestFirst, PageSide);
    int widest = 0;
    for (const size_t picture : tallestFirst) widest = std::max(widest, CellFor(sizes[picture]).x);
    for (int width = widest; width < PageSide; width += Margin) {
        std::vector<PackedPage> pages = PackInRows(sizes, tallestFirst, width);
        if (pages.size() <= best.size() && Area(pages) < Area(best)) best = std::move(pages);
    }
    return best;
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
    std::ranges::move(PackInLeastRoom(sizes, small), std::back_inserter(pages));
    return pages;
}

} // namespace bake
