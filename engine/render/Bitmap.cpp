/*
 * Turns PNG and JPEG data into RGBA pixels and writes pixels back as PNG, by way of SDL surfaces.
 * Decode and Load differ only in the stream they open; Read then picks the decoder, converts the
 * format and either adopts the decoder's block or copies its rows. Pixels are reached through
 * `data`, which points into the bitmap's own vector or into a block that `owner` keeps alive.
 * SavePng writes what EncodePng returns, with an empty string standing for failure.
 */
#include "engine/render/Bitmap.h"

#include <cstring>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

inline namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Downloaded bytes come through here, so the library's many other decoders are kept out of reach.
Surface ReadSurface(SDL_RWops* stream) {
    // The checks put the stream back where it was, so the next check or the loader reads from the
    // same byte.
    if (IMG_isPNG(stream)) return {IMG_LoadPNG_RW(stream), SDL_FreeSurface};
    return {IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr, SDL_FreeSurface};
}

std::optional<Bitmap> Read(Stream stream) {
    if (!stream) return std::nullopt;
    Surface rgba = ReadSurface(stream.get());
    if (!rgba) return std::nullopt;
    // A picture with an alpha channel is read as RGBA already; others are converted.
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return std::nullopt;
    }
    const int width = rgba->w;
    const int height = rgba->h;
    // The decoder's rows are the bitmap's as they stand, unless they end in padding.
    if (rgba->pitch == width * static_cast<int>(sizeof(Color32))) {
        // Taken before release() empties `rgba`. The surface then lives on in the bitmap's
        // `owner`, and is freed with its last holder.
        auto* pixels = static_cast<Color32*>(rgba->pixels);
        return Bitmap(width, height, std::shared_ptr<SDL_Surface>(rgba.release(), SDL_FreeSurface), pixels);
    }
    Bitmap bitmap(width, height);
    const auto* rows = static_cast<const char*>(rgba->pixels);
    for (int y = 0; y < height; ++y)
        std::memcpy(&bitmap.At(0, y), rows + y * rgba->pitch, static_cast<std::size_t>(width) * sizeof(Color32));
    return bitmap;
}

// Stands in for a file's write callback. SDL counts whole objects, not bytes, so `count` is what
// reports success.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

} // namespace

// `data` is declared after `pixels` in the class and so is set after it; the other way round it
// would read an unbuilt vector.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill), data(pixels.data()) {}

Bitmap::Bitmap(int width, int height, std::shared_ptr<void> owner, Color32* pixels)
    : width(width), height(height), owner(std::move(owner)), data(pixels) {}

// Copies from `other.data`, as the vector of a bitmap that adopted a block is empty.
Bitmap::Bitmap(const Bitmap& other)
    : width(other.width),
      height(other.height),
      pixels(other.data, other.data + static_cast<std::size_t>(other.width * other.height)),
      data(pixels.data()) {}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    // The copy is built first and then moved in. Moving a vector hands over its block, so the
    // moved `data` still points at the right pixels.
    if (this != &other) *this = Bitmap(other);
    return *this;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    return Read(Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose));
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    return Read(Stream(SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose));
}

void Bitmap::PrepareDecoders() {
    static const bool prepared = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    (void)prepared;
}

std::string Bitmap::EncodePng() const {
    constexpr int BitsPerPixel = 32;
    const int pitch = width * static_cast<int>(sizeof(Color32));
    // The surface only borrows the pixels, and freeing it leaves them alone. The cast is there
    // because SDL takes no const pointer; saving just reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(data), width, height, BitsPerPixel,
                                                             pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
    return png;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string png = EncodePng();
    if (png.empty()) return false;
    std::ofstream out(file, std::ios::binary);
    // Flushed before the state is read, so that a write that fails late still returns false.
    return static_cast<bool>(out << png << std::flush);
}

} // namespace engine
