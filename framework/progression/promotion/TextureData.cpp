/*
 * Turns a texture into text and numbers that a save file can hold, and back again. Of writes the
 * raw pixels as Base64 beside their size. ToTexture checks all of that before it copies a byte,
 * since a file may be damaged.
 */
#include "framework/progression/promotion/TextureData.h"

#include <cstring>

#include "engine/core/text/Base64.h"
#include "engine/render/Bitmap.h"

namespace zelto {
namespace {

size_t ByteCount(int width, int height) {
    // Widened before multiplying: 50000 by 50000 is 2.5 billion pixels, more than an int holds.
    return static_cast<size_t>(width) * static_cast<size_t>(height) * sizeof(Color32);
}

} // namespace

void TextureData::Describe(Fields& f) {
    f.Optional("base64", base64);
    f.Optional("expiredTime", expiredTime);
    f.Optional("width", width);
    f.Optional("height", height);
    f.Optional("format", format);
}

TextureData TextureData::Of(const Texture& texture, DateTime expiredTime) {
    const Bitmap bitmap = texture.ToBitmap();
    const std::string_view bytes(reinterpret_cast<const char*>(bitmap.Data()),
                                 ByteCount(bitmap.Width(), bitmap.Height()));
    return {EncodeBase64(bytes), expiredTime, bitmap.Width(), bitmap.Height(), Texture::Format::Color};
}

std::shared_ptr<Texture> TextureData::ToTexture() const {
    if (format != Texture::Format::Color || width <= 0 || height <= 0) return nullptr;
    const std::optional<std::string> bytes = DecodeBase64(base64);
    // The bitmap is allocated from width and height but filled by the length of the bytes, so the
    // two must agree exactly or the copy would run past its end.
    if (!bytes || bytes->size() != ByteCount(width, height)) return nullptr;
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.Data(), bytes->data(), bytes->size());
    return Texture::Create(bitmap);
}

} // namespace zelto
