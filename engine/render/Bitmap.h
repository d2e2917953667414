// Pixels in memory, top row first, and their way from and to picture files.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color32.h"

inline namespace engine {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});
    // Holds `pixels`, rows without gaps between them, as long as it lives, kept by `owner`: a decoder's own block,
    // which a large picture would otherwise have copied once more as it is read.
    Bitmap(int width, int height, std::shared_ptr<void> owner, Color32* pixels);
    // A copy holds its pixels in a block of its own.
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&& other) noexcept = default;
    Bitmap& operator=(Bitmap&& other) noexcept = default;

    // PNG or JPEG; nothing when the data is neither.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    // Sets up the decoders, which the first decoding does otherwise: before pictures are decoded on other threads.
    static void PrepareDecoders();

    std::string EncodePng() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Color32& At(int x, int y) { return data[Index(x, y)]; }
    Color32 At(int x, int y) const { return data[Index(x, y)]; }
    Color32* Data() { return data; }
    const Color32* Data() const { return data; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
    // What keeps the pixels when they are not its own.
    std::shared_ptr<void> owner;
    Color32* data = nullptr;
};

} // namespace engine
