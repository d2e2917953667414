// Decides where pictures lie on atlas pages.
#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace bake {

struct PackedPage {
    struct Place {
        size_t picture;
        // The picture's top left, inside its margin.
        glm::ivec2 corner;
    };

    glm::ivec2 size{0};
    int margin = 0;
    std::vector<Place> places;
};

// Small pictures share pages, in rows by height, as narrow as leaves the least empty room without another page;
// each backdrop fills a page of its own.
std::vector<PackedPage> PackPages(std::span<const glm::ivec2> sizes);

} // namespace bake
