/*
 * Holds a picture either as bytes in memory or as a file to read when its pixels are needed, and
 * can start reading a colour file early on another thread. A texture with a file keeps no bytes
 * and refuses writes. DecodeAhead stores a future for one use, and the matching taker,
 * TakeReadAheadForDrawing or ToBitmap, uses it up.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "engine/render/gl/TextureCache.h"

inline namespace engine {

Texture::Texture(int width, int height, Format format) : width(width), height(height), format(format) {}

std::shared_ptr<Texture> Texture::Create(const Bitmap& bitmap) {
    std::shared_ptr<Texture> texture(new Texture(bitmap.Width(), bitmap.Height(), Format::Color));
    const auto* first = reinterpret_cast<const std::uint8_t*>(bitmap.Data());
    texture->bytes.assign(first, first + bitmap.Width() * bitmap.Height() * static_cast<int>(sizeof(Color32)));
    return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
    // No pixels are held yet; until the first write, ToBitmap answers with a new bitmap of this
    // size.
    return std::shared_ptr<Texture>(new Texture(width, height, Format::Color));
}

std::shared_ptr<Texture> Texture::SingleChannelFromFile(std::filesystem::path file, std::size_t offset, int width,
                                                        int height) {
    std::shared_ptr<Texture> texture(new Texture(width, height, Format::SingleChannel));
    texture->file = std::move(file);
    texture->offset = offset;
    return texture;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? Create(*bitmap) : nullptr;
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, int width, int height) {
    // The file is not opened here: the size is the caller's word, and an unreadable file first
    // shows when ToBitmap throws.
    std::shared_ptr<Texture> texture(new Texture(width, height, Format::Color));
    texture->file = std::move(file);
    return texture;
}

void Texture::Write(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block) {
    const int pixelSize = format == Format::Color ? static_cast<int>(sizeof(Color32)) : 1;
    const int rowSize = blockWidth * pixelSize;
    const bool inside = x >= 0 && y >= 0 && x + blockWidth <= width && y + blockHeight <= height;
    // A texture with a file is refused because ToBitmap and ToChannel read the file and would pass
    // over the written bytes.
    if (!inside || !file.empty() || std::ssize(block) < rowSize * blockHeight)
        throw std::out_of_range("The block does not fit the texture");
    // A blank texture's pixels are made at its first write.
    if (bytes.empty()) bytes = Create(ToBitmap())->bytes;

    // Rows lie end to end in both buffers. In a single-channel texture 10 wide, row 1 of a block
    // at (2, 3) starts at byte (3 + 1) · 10 + 2 = 42.
    for (int row = 0; row < blockHeight; ++row)
        std::copy_n(block.begin() + row * rowSize, rowSize, bytes.begin() + ((y + row) * width + x) * pixelSize);
    version = NewStamp();
}

std::vector<std::uint8_t> Texture::ToChannel() const {
    if (format != Format::SingleChannel) throw std::logic_error("A colour texture has more than one channel");
    if (file.empty()) return bytes;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height));
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(static_cast<std::streamoff>(offset));
    stream.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    return pixels;
}

void Texture::DecodeAhead(Use use) const {
    // A read already held is kept even if it was started for another use; it must be taken or
    // forgotten before a new one can start.
    if (format != Format::Color || file.empty() || ahead.valid()) return;
    Bitmap::PrepareDecoders();
    aheadUse = use;
    // The task copies the path and does not touch the texture. A failed load comes back as an
    // empty list, not an exception.
    ahead = std::async(std::launch::async, [file = file, use] {
        std::optional<Bitmap> loaded = Bitmap::Load(file);
        if (!loaded) return std::vector<Bitmap>();
        return use == Use::Drawing ? TextureCache::ForCard(std::move(*loaded))
                                   : std::vector<Bitmap>{std::move(*loaded)};
    });
}

std::vector<Bitmap> Texture::TakeReadAheadForDrawing() const {
    if (!ahead.valid() || aheadUse != Use::Drawing) return {};
    // This waits if the read is still running, and leaves the future invalid, so a second call
    // returns nothing and DecodeAhead may start again.
    return ahead.get();
}

bool Texture::IsReadAhead() const {
    // Waiting for zero seconds only asks for the state and does not block.
    return ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::ForgetReadAhead() const {
    // Letting go of a future from std::async waits for its task, so this can block until the read
    // ends.
    ahead = {};
}

Bitmap Texture::ToBitmap() const {
    if (format != Format::Color) throw std::logic_error("A single-channel texture has no colours");
    if (!file.empty()) {
        std::optional<Bitmap> loaded;
        // A read made for drawing has been through ForCard, so it is left for its own taker and
        // the file is loaded again here.
        if (ahead.valid() && aheadUse == Use::Copying) {
            if (std::vector<Bitmap> read = ahead.get(); !read.empty()) loaded = std::move(read.front());
        } else {
            loaded = Bitmap::Load(file);
        }
        if (!loaded) throw std::runtime_error("Cannot read the picture " + file.string());
        return std::move(*loaded);
    }
    Bitmap bitmap(width, height);
    std::ranges::copy(bytes, reinterpret_cast<std::uint8_t*>(bitmap.Data()));
    return bitmap;
}

} // namespace engine
