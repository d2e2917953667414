// A picture in memory: straight-alpha RGBA, top row first.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace bake {

class Pixels {
public:
    // All clear.
    Pixels(int width, int height);

    static Pixels DecodePng(std::string_view bytes);
    void SavePng(const std::filesystem::path& path) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsOpaque() const;
    // Whether every pixel is opaque white, which draws the same as no picture at all.
    bool IsWhite() const;
    // Whether every pixel from (left, top) up to but not including (right, bottom) is; false for an empty area.
    bool IsOpaqueWithin(int left, int top, int right, int bottom) const;
    bool IsBlank() const;
    // The largest rect of opaque pixels, as {left, top, width, height}; empty when there is none.
    std::array<int, 4> LargestOpaqueRect() const;
    // Of a square white picture whose alpha falls off from its middle alike in every direction, and gently enough to
    // need no filtering, as a glow's does: {distance, alpha} where the fall turns, the distance a share of half the
    // width and the alpha from 0 to 1, between which it runs straight to within a level or two. Empty for any other.
    std::vector<std::array<float, 2>> RadialFalloff() const;

    // Lends clear pixels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void Bleed();
    // Copies `picture` to (x, y), and repeats its edge for `margin` pixels all round.
    void Paste(const Pixels& picture, int x, int y, int margin = 0);

private:
    static constexpr int Channels = 4;
    static constexpr int Alpha = 3;

    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * Channels; }
    bool AllHaveAlpha(uint8_t alpha) const;
    void BleedAlong(size_t start, size_t step, int count, std::vector<uint8_t>& coloured);

    int width;
    int height;
    std::vector<uint8_t> bytes;
};

} // namespace bake
