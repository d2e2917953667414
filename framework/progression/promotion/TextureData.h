// A downloaded picture as it is kept on the device.
#pragma once

#include "engine/content/Fields.h"
#include "engine/core/time/DateTime.h"
#include "engine/render/Texture.h"

namespace zelto {

struct TextureData {
    static TextureData Of(const Texture& texture, DateTime expiredTime);
    // Null when the size and format don't match the pixels.
    std::shared_ptr<Texture> ToTexture() const;

    void Describe(Fields& f);

    std::string base64;
    DateTime expiredTime;
    int width = 0;
    int height = 0;
    Texture::Format format = Texture::Format::Color;
};

} // namespace zelto
