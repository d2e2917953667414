#include "tools/bake/pictures/Pixels.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <png.h>

namespace bake {

namespace {

constexpr int BleedReach = 4;

} // namespace

Pixels::Pixels(int width, int height) : width(width), height(height), bytes(Offset(0, height)) {}

Pixels Pixels::DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw std::runtime_error(image.message);
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return pixels;
}

void Pixels::SavePng(const std::filesystem::path& path) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
}

bool Pixels::IsOpaque() const {
    return AllHaveAlpha(UINT8_MAX);
}

bool Pixels::IsWhite() const {
    return std::ranges::all_of(bytes, [](uint8_t channel) { return channel == UINT8_MAX; });
}

bool Pixels::IsOpaqueWithin(int left, int top, int right, int bottom) const {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width);
    bottom = std::min(bottom, height);
    if (left >= right || top >= bottom) return false;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (bytes[Offset(x, y) + Alpha] != UINT8_MAX) return false;
        }
    }
    return true;
}

// Row by row, each column's run of opaque pixels ending at that row; the largest rect ending there is found by a stack
// of the runs that rise from left to right.
std::array<int, 4> Pixels::LargestOpaqueRect() const {
    std::array<int, 4> best{};
    std::vector<int> runs(static_cast<size_t>(width) + 1);
    std::vector<std::pair<int, int>> rising;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            runs[static_cast<size_t>(x)] =
                bytes[Offset(x, y) + Alpha] == UINT8_MAX ? runs[static_cast<size_t>(x)] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width; ++x) {
            int start = x;
            while (!rising.empty() && rising.back().second >= runs[static_cast<size_t>(x)]) {
                const auto [left, run] = rising.back();
                rising.pop_back();
                if (run * (x - left) > best[2] * best[3]) best = {left, y - run + 1, x - left, run};
                start = left;
            }
            rising.emplace_back(start, runs[static_cast<size_t>(x)]);
        }
    }
    return best;
}

bool Pixels::IsBlank() const {
    return AllHaveAlpha(0);
}

bool Pixels::AllHaveAlpha(uint8_t alpha) const {
    for (size_t at = Alpha; at < bytes.size(); at += Channels) {
        if (bytes[at] != alpha) return false;
    }
    return true;
}

void Pixels::Bleed() {
    std::vector<uint8_t> coloured(bytes.size() / Channels);
    for (size_t pixel = 0; pixel < coloured.size(); ++pixel) coloured[pixel] = bytes[pixel * Channels + Alpha] != 0;
    for (int y = 0; y < height; ++y) BleedAlong(static_cast<size_t>(y) * width, 1, width, coloured);
    for (int x = 0; x < width; ++x) BleedAlong(x, width, height, coloured);
}

// Spreads colour a short way from each end of every coloured run in one row or column.
void Pixels::BleedAlong(size_t start, size_t step, int count, std::vector<uint8_t>& coloured) {
    for (const bool forward : {true, false}) {
        size_t source = 0;
        int reach = 0;
        for (int index = 0; index < count; ++index) {
            const size_t pixel = start + step * (forward ? index : count - 1 - index);
            if (coloured[pixel]) {
                source = pixel;
                reach = BleedReach;
            } else if (reach > 0) {
                std::memcpy(&bytes[pixel * Channels], &bytes[source * Channels], Channels - 1);
                coloured[pixel] = true;
                --reach;
            }
        }
    }
}

void Pixels::Paste(const Pixels& picture, int x, int y, int margin) {
    const int last = picture.width - 1;
    for (int row = -margin; row < picture.height + margin; ++row) {
        const uint8_t* source = &picture.bytes[picture.Offset(0, std::clamp(row, 0, picture.height - 1))];
        std::memcpy(&bytes[Offset(x, y + row)], source, picture.Offset(picture.width, 0));
        for (int out = 1; out <= margin; ++out) {
            std::memcpy(&bytes[Offset(x - out, y + row)], source, Channels);
            std::memcpy(&bytes[Offset(x + last + out, y + row)], source + picture.Offset(last, 0), Channels);
        }
    }
}

} // namespace bake
