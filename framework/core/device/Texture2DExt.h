// Textures from and to the data folder, and from the web.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

// A file name such as "/shots/a.png" counts from its folder. One that leaves it throws, as file errors do.
namespace zelto::Texture2DExt {

// As PNG, into the data folder.
void WriteToFile(const Texture& texture, std::string_view filename);
// The same, beside the baked content, for tools.
void SaveToAsset(const Texture& texture, std::string_view filename);

// A single pixel when the file holds no picture.
std::shared_ptr<Texture> CreateFromFile(std::string_view filename);
// Null on any failure. The task never fails.
Task<std::shared_ptr<Texture>> CreateFromURL(std::string url);

// All of the texture. A picture has no pivot of its own here: its image's node, centred unless told otherwise,
// places it.
Sprite CreateSprite(std::shared_ptr<const Texture> texture);

} // namespace zelto::Texture2DExt
