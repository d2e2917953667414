// A picture that shaders sample; it reaches the graphics card only when a frame that uses it is rasterised.
// Texture coordinate (0, 0) is its top left corner.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Fingerprint.h"
#include "engine/render/Bitmap.h"

inline namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Format { Color, SingleChannel };

    static std::shared_ptr<Texture> Create(const Bitmap& bitmap);
    // A new bitmap's pixels, which are made only when the graphics card needs them, and held here only once some are
    // written.
    static std::shared_ptr<Texture> Blank(int width, int height);
    // One byte a pixel, which a shader reads as `.r`, top row first, from that far into the file: it is read whenever
    // the graphics card needs it and is not kept here, so that the pixels are held once.
    static std::shared_ptr<Texture> SingleChannelFromFile(std::filesystem::path file, std::size_t offset, int width,
                                                          int height);
    // PNG or JPEG; null when the data is neither.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    // The file is not read until it is drawn.
    static std::shared_ptr<Texture> FromFile(std::filesystem::path file, int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    Format PixelFormat() const { return format; }
    // The pictures read from files, which don't change, have smaller copies for being drawn small.
    bool HasMipmaps() const { return !file.empty() && format == Format::Color; }

    // Replaces a block of pixels, given top row first in the texture's own format.
    void Write(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> block);
    // What a picture is read ahead for: to be drawn, when the pixels are made ready for the graphics card on the same
    // thread (premultiplied, with their smaller copies), or to be copied out by ToBitmap as the file holds them.
    enum class Use { Drawing, Copying };
    // Begins to read a picture from a file on a thread of its own, for a frame that is about to draw it or for a copy
    // about to be taken: the first upload or the next ToBitmap takes what was read, waiting for it if need be. Nothing
    // for a texture that holds its pixels.
    void DecodeAhead(Use use = Use::Drawing) const;
    // Whether pixels read ahead wait to be taken.
    bool IsReadAhead() const;
    // Lets go of what was read ahead, for a picture that is no longer about to be drawn.
    void ForgetReadAhead() const;
    // A copy of a colour texture's pixels.
    Bitmap ToBitmap() const;
    // A copy of a single-channel texture's pixels, zero where its file falls short.
    std::vector<std::uint8_t> ToChannel() const;
    // New whenever its pixels are written; no other texture has it.
    std::int64_t Version() const { return version; }

private:
    friend class TextureCache;

    Texture(int width, int height, Format format);

    // What was read ahead for drawing, as the graphics card takes it; nothing when it was not, or could not be read.
    std::vector<Bitmap> TakeReadAheadForDrawing() const;

    int width;
    int height;
    Format format;
    std::filesystem::path file;
    // Where its pixels begin in the file.
    std::size_t offset = 0;
    std::vector<std::uint8_t> bytes;
    // The file's pixels, being read on another thread: for drawing, the picture and each of its smaller copies; for
    // copying, the picture alone. Nothing when the file could not be read.
    mutable std::future<std::vector<Bitmap>> ahead;
    mutable Use aheadUse = Use::Drawing;
    std::int64_t version = NewStamp();
};

} // namespace engine
