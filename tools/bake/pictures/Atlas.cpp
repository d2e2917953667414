#include "tools/bake/pictures/Atlas.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "tools/bake/jobs/Naming.h"
#include "tools/bake/pictures/Packing.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Raise this when the same sources should bake differently: it retires what the cache holds.
constexpr std::string_view Version = "pictures 1";
// The same for the pages and the index alone, which are made from the drawn pictures.
constexpr std::string_view AtlasVersion = "atlas 6";
// Filtering draws a pixel at the edge of a sliced sprite's centre from the pixels beside it, up to one away.
constexpr int FilterReach = 1;
constexpr const char* PictureFile = "picture.png";
constexpr const char* IndexFile = "index.json";

// Whether the part inside the border draws only opaque pixels when it is stretched, as the centre of a sliced sprite
// is.
bool IsCentreOpaque(const Picture& picture, const Pixels& pixels) {
    const auto [left, bottom, right, top] = picture.border;
    const auto inPixels = [&](float length) { return length * picture.pixelsPerUnit; };
    return pixels.IsOpaqueWithin(static_cast<int>(std::floor(inPixels(left))) - FilterReach,
                                 static_cast<int>(std::floor(inPixels(top))) - FilterReach,
                                 static_cast<int>(std::ceil(pixels.Width() - inPixels(right))) + FilterReach,
                                 static_cast<int>(std::ceil(pixels.Height() - inPixels(bottom))) + FilterReach);
}

// Of a picture that is not opaque throughout: the largest rect of opaque pixels less the ring that filtering draws its
// edge from, which draws only opaque pixels wherever the picture itself is sampled. As {left, top, width, height} in
// the picture's pixels; null when there is none.
Value OpaqueRect(const Pixels& pixels) {
    if (pixels.IsOpaque()) return {};
    const auto [left, top, width, height] = pixels.LargestOpaqueRect();
    if (width <= 2 * FilterReach || height <= 2 * FilterReach) return {};
    return Value::List{left + FilterReach, top + FilterReach, width - 2 * FilterReach, height - 2 * FilterReach};
}

Value Describe(const Picture& picture, const Pixels& pixels, glm::ivec2 corner) {
    const glm::vec2 size = glm::vec2(pixels.Width(), pixels.Height()) / picture.pixelsPerUnit;
    const auto [left, bottom, right, top] = picture.border;
    if (left + right > size.x || bottom + top > size.y) {
        throw std::runtime_error(fmt::format("{}: data-border is larger than the picture", picture.source));
    }
    Value entry = Value::Map{{"rect", Value::List{corner.x, corner.y, pixels.Width(), pixels.Height()}},
                             {"size", Value::List{size.x, size.y}},
                             {"border", Value::List{left, bottom, right, top}},
                             {"opaque", pixels.IsOpaque()},
                             {"centreOpaque", IsCentreOpaque(picture, pixels)},
                             {"white", pixels.IsWhite()}};
    if (Value rect = OpaqueRect(pixels); !rect.IsNull()) entry.Set("opaqueRect", std::move(rect));
    if (const auto falloff = pixels.RadialFalloff(); !falloff.empty()) {
        Value::List turns;
        for (const auto& [distance, alpha] : falloff) turns.emplace_back(Value::List{distance, alpha});
        entry.Set("falloff", std::move(turns));
    }
    return entry;
}

void MakeAtlas(const std::string& name, std::span<const Picture> pictures, const Cache& cache, const fs::path& folder) {
    std::vector<Pixels> drawn;
    std::vector<glm::ivec2> sizes;
    for (const Picture& picture : pictures) {
        drawn.push_back(Pixels::DecodePng(ReadFile(DrawPicture(picture, cache)).value_or("")));
        sizes.emplace_back(drawn.back().Width(), drawn.back().Height());
    }

    Value::Map index;
    int pageNumber = 0;
    for (const PackedPage& layout : PackPages(sizes)) {
        const std::string file = fmt::format("{}-{}.png", name, pageNumber++);
        Pixels page(layout.size.x, layout.size.y);
        for (const auto& [picture, corner] : layout.places) {
            page.Paste(drawn[picture], corner.x, corner.y, layout.margin);
            Value entry = Describe(pictures[picture], drawn[picture], corner);
            entry.Set("page", "atlases/" + file);
            entry.Set("pageSize", Value::List{layout.size.x, layout.size.y});
            index.AddNew(pictures[picture].name, std::move(entry));
        }
        page.SavePng(folder / file);
    }
    ReplaceFile(folder / IndexFile, Value(std::move(index)).ToJson());
}

} // namespace

fs::path DrawPicture(const Picture& picture, const Cache& cache) {
    const fs::path entry = cache.Get(Digest({Version, picture.digest}), [&](const fs::path& folder) {
        Naming(picture.source, [&] {
            Pixels pixels = picture.draw(folder);
            if (!pixels.IsOpaque()) pixels.Bleed();
            pixels.SavePng(folder / PictureFile);
        });
    });
    return entry / PictureFile;
}

Value BakeAtlas(const std::string& name, std::span<const Picture> pictures, const Cache& cache, const fs::path& baked) {
    std::string digest = Digest({Version, AtlasVersion, name});
    for (const Picture& picture : pictures) digest = Digest({digest, picture.name, picture.digest});
    const fs::path entry = cache.Get(digest, [&](const fs::path& folder) { MakeAtlas(name, pictures, cache, folder); });

    for (const fs::path& file : fs::directory_iterator(entry)) {
        if (file.extension() == ".png") Publish(file, baked / "atlases" / file.filename());
    }
    std::optional<Value> index = Value::ParseJson(ReadFile(entry / IndexFile).value_or(""));
    if (!index) throw std::runtime_error(fmt::format("{} is damaged: delete it", entry.string()));
    return std::move(*index);
}

} // namespace bake
