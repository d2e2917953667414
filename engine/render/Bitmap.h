// Pixels in memory, top row first, and their way from and to picture files.
#pragma once

#include <filesystem>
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

    // PNG or JPEG; nothing when the data is neither.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    // Sets up the decoders, which the first decoding does otherwise: before pictures are decoded on other threads.
    static void PrepareDecoders();

    std::string EncodePng() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Color32& At(int x, int y) { return pixels[Index(x, y)]; }
    Color32 At(int x, int y) const { return pixels[Index(x, y)]; }
    Color32* Data() { return pixels.data(); }
    const Color32* Data() const { return pixels.data(); }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

} // namespace engine
