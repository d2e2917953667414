/*
 * Moves textures between memory, PNG files and the web. The file functions resolve their name
 * through InDataFolder first, so a name that it refuses throws before anything is read or written.
 * CreateFromURL reports failure as null instead.
 */
#include "framework/core/device/Texture2DExt.h"

#include "engine/content/Content.h"
#include "engine/core/Files.h"
#include "platform/http/Http.h"
#include "platform/storage/DataFolder.h"

namespace zelto::Texture2DExt {
namespace {

std::filesystem::path InDataFolder(std::string_view filename) {
    const std::optional<std::filesystem::path> path = platform::DataFolder::Resolve(filename);
    if (!path) throw std::invalid_argument(fmt::format("'{}' names no file inside its folder", filename));
    return *path;
}

} // namespace

void WriteToFile(const Texture& texture, std::string_view filename) {
    ReplaceFile(InDataFolder(filename), texture.ToBitmap().EncodePng());
}

void SaveToAsset(const Texture& texture, std::string_view filename) {
    // Only the part below the data folder is carried over, so "/shots/a.png" lands in shots/a.png
    // under the content folder. Joining the raw name would not do: its leading slash makes it
    // absolute, and operator/ would then drop the content folder.
    const std::filesystem::path checkedName = InDataFolder(filename).lexically_relative(platform::DataFolder::Path());
    ReplaceFile(Content::Directory() / checkedName, texture.ToBitmap().EncodePng());
}

std::shared_ptr<Texture> CreateFromFile(std::string_view filename) {
    const std::optional<std::string> bytes = ReadFile(InDataFolder(filename));
    if (!bytes) throw std::runtime_error(fmt::format("'{}' can't be read", filename));
    const std::shared_ptr<Texture> texture = Texture::Decode(*bytes);
    // Bytes that don't decode are no error here, unlike a file that can't be read.
    return texture ? texture : Texture::Create(Bitmap(1, 1));
}

Task<std::shared_ptr<Texture>> CreateFromURL(std::string url) {
    const platform::HttpResponse response = co_await platform::Http::Send(platform::HttpRequest::Get(url));
    co_return response.Succeeded() ? Texture::Decode(response.body) : nullptr;
}

Sprite CreateSprite(std::shared_ptr<const Texture> texture) {
    return Sprite::Create(std::move(texture));
}

} // namespace zelto::Texture2DExt
