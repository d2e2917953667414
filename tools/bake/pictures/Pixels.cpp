#include "tools/bake/pictures/Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

#include <png.h>

namespace bake {

namespace {

constexpr int BleedReach = 4;
// A radial falloff draws every pixel within this many levels of the picture's own, and its straight runs keep within
// `FitLevels` of the mean alpha at each distance.
constexpr float FalloffLevels = 3;
constexpr float FitLevels = 1.5f;
// Steeper than this many levels from one pixel to the next, an edge drawn small would want the picture's filtering.
constexpr float SteepestLevels = 8;
constexpr int MostTurns = 8;
constexpr float Levels = UINT8_MAX;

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

std::vector<std::array<float, 2>> Pixels::RadialFalloff() const {
    if (width != height || width < 2 * BleedReach) return {};
    const float half = static_cast<float>(width) / 2;
    const auto distance = [&](int x, int y) { return std::hypot(x + 0.5f - half, y + 0.5f - half); };
    // The mean distance and alpha of the pixels in each ring one pixel wide.
    struct Ring {
        float distance = 0;
        float alpha = 0;
        int count = 0;
    };
    std::vector<Ring> rings(static_cast<size_t>(std::ceil(half * std::numbers::sqrt2_v<float>)) + 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* pixel = &bytes[Offset(x, y)];
            // Any colour but white would show, tinted, as much as its alpha lets it.
            const int darkest = std::min({pixel[0], pixel[1], pixel[2]});
            if (pixel[Alpha] * (UINT8_MAX - darkest) > FalloffLevels * Levels) return {};
            Ring& ring = rings[static_cast<size_t>(distance(x, y))];
            ring.distance += distance(x, y);
            ring.alpha += pixel[Alpha];
            ++ring.count;
        }
    }
    // Out to the circle within the picture: past it, in the corners, the alpha must be gone.
    std::vector<std::array<float, 2>> samples;
    for (size_t at = 0; at < static_cast<size_t>(half); ++at) {
        const Ring& ring = rings[at];
        samples.push_back({ring.distance / ring.count / half, ring.alpha / ring.count / Levels});
    }
    samples.front()[0] = 0;
    for (size_t at = 1; at < samples.size(); ++at) {
        if (std::abs(samples[at][1] - samples[at - 1][1]) * Levels > SteepestLevels) return {};
    }
    const auto between = [](const std::array<float, 2>& from, const std::array<float, 2>& to, float at) {
        return from[1] + (to[1] - from[1]) * (at - from[0]) / (to[0] - from[0]);
    };
    // Each straight run goes as far as it keeps to the samples on its way; the fall ends where the alpha has gone.
    std::vector<std::array<float, 2>> turns{samples.front()};
    size_t from = 0;
    while (from + 1 < samples.size() && turns.back()[1] > 0) {
        size_t to = from + 1;
        while (to + 1 < samples.size() &&
               std::all_of(samples.begin() + from + 1, samples.begin() + to + 1, [&](auto& s) {
                   return std::abs(between(samples[from], samples[to + 1], s[0]) - s[1]) * Levels <= FitLevels;
               })) {
            ++to;
        }
        turns.push_back(samples[to]);
        from = to;
    }
    if (turns.size() > MostTurns || turns.back()[1] * Levels > FitLevels) return {};
    turns.back()[1] = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float at = distance(x, y) / half;
            const auto next = std::ranges::find_if(turns, [&](auto& turn) { return turn[0] >= at; });
            const float alpha = next == turns.end()     ? 0
                                : next == turns.begin() ? turns.front()[1]
                                                        : between(*(next - 1), *next, at);
            if (std::abs(alpha * Levels - bytes[Offset(x, y) + Alpha]) > FalloffLevels) return {};
        }
    }
    return turns;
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
