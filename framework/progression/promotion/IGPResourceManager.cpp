/*
 * Gets a picture from its file on the device or else from the web, and writes what it downloads
 * back with an expiry date. Each picture has a key made from its kind and the game's id, which
 * names both its file and its entry among the running loads. Loading ignores the expiry date; it
 * is IsAvailableCached that tests it and clears the file away, so that the next load downloads
 * again.
 */
#include "framework/progression/promotion/IGPResourceManager.h"

#include <map>

#include "engine/core/time/Calendar.h"
#include "framework/core/device/Texture2DExt.h"
#include "framework/progression/promotion/TextureData.h"
#include "platform/http/Url.h"
#include "platform/storage/SaveFile.h"

namespace zelto::IGPResourceManager {
namespace {

using TextureTask = Task<std::shared_ptr<Texture>>;

constexpr int DaysKept = 7;

// The loads under way, by key.
std::map<std::string, TextureTask> textureCachings;

// The id is the server's, and the key becomes a file name.
std::string KeyOf(const IGPGameInfo& game, Kind kind) {
    // The prefix keeps a game's image and icon apart: for the id 12 the files are igp_img_12 and
    // igp_ic_12.
    return (kind == Kind::Image ? "img_" : "ic_") + platform::Url::Escape(game.id);
}

platform::SaveFile FileOf(const std::string& key) {
    return platform::SaveFile("igp_" + key);
}

std::optional<TextureData> TryReadFromFile(const std::string& key) {
    try {
        if (const platform::SaveFile file = FileOf(key); file.Exists()) return FromValue<TextureData>(file.Load());
    } catch (const std::exception&) {
        // A damaged copy is as good as none: the next download replaces it.
    }
    return std::nullopt;
}

void SaveToFile(const std::string& key, const Texture& texture) {
    TextureData data = TextureData::Of(texture, Calendar::Now().AddDays(DaysKept));
    FileOf(key).SaveLater(ToValue(data));
}

// Both texts are passed by value, because the load goes on after its caller has returned.
TextureTask LoadTextureFromCached(std::string key, std::string url) {
    if (const std::optional<TextureData> stored = TryReadFromFile(key)) {
        // A stored copy that can't be turned into a texture falls through to the download, which
        // overwrites it.
        if (const std::shared_ptr<Texture> texture = stored->ToTexture()) co_return texture;
    }
    if (!platform::Url::IsWeb(url)) co_return nullptr;
    const std::shared_ptr<Texture> texture = co_await Texture2DExt::CreateFromURL(url);
    if (texture) SaveToFile(key, *texture);
    co_return texture;
}

} // namespace

bool IsAvailableCached(const IGPGameInfo& game, Kind kind) {
    const std::string key = KeyOf(game, kind);
    const std::optional<TextureData> stored = TryReadFromFile(key);
    if (!stored) return false;
    // A copy whose time is exactly now counts as expired.
    if (stored->expiredTime > Calendar::Now()) return true;
    FileOf(key).Delete();
    return false;
}

TextureTask LoadTextureAsync(const IGPGameInfo& game, Kind kind) {
    const std::string key = KeyOf(game, kind);
    if (const auto running = textureCachings.find(key); running != textureCachings.end()) return running->second;

    // An icon without an address of its own uses the image's, but is still stored under the icon's
    // key.
    const bool hasOwnAddress = kind == Kind::Icon && !game.iconUrl.empty();
    const TextureTask load = LoadTextureFromCached(key, hasOwnAddress ? game.iconUrl : game.imageUrl);
    // Entered before the callback is set, so even a load that has already finished gets its entry
    // erased. Once it is gone, the next request starts a new load.
    textureCachings[key] = load;
    load.WhenDone(App, [key](const TextureTask&) { textureCachings.erase(key); });
    return load;
}

} // namespace zelto::IGPResourceManager
