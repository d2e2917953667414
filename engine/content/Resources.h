// Configuration assets: records authored in "NAME.asset.yaml" files, which name their class with `class:`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Codec.h"
#include "engine/content/Record.h"
#include "engine/core/async/Task.h"

inline namespace engine {

// A path is "GameAssets/" and the file's name, wherever the file lies, or else the document's id.
namespace Resources {

// One shared record for each asset. Null when there is none.
std::shared_ptr<Record> Load(std::string_view path);

// Null also when the asset is not a T.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path));
}

// Answers on the next frame.
template <class T>
Task<std::shared_ptr<T>> LoadAsync(std::string path) {
    co_await NextFrame();
    co_return Load<T>(path);
}

bool Exists(std::string_view path);

// Starts unpacking an asset's document off the frame (Document::UnpackAhead), for one too large to read in a frame
// that is wanted a little later; its Load takes it from there. Nothing when there is no such asset.
void UnpackAhead(std::string_view path);
// Whether its Load would unpack nothing or wait for nothing: loaded already, or unpacked ahead and done, or no asset.
bool IsUnpacked(std::string_view path);
// Whether a thread is unpacking it and has not finished: what may wait a frame for it rather than block one.
bool IsUnpacking(std::string_view path);

// A text file of the content (".json", ".bytes" or ".txt"), by its id, "games/blockpuzzle/levels/Level_1", or by the
// end of its id after any "/": "levels/Level_1", or "Level_1" alone. Empty when there is none, and also when the end
// fits several, which it logs as the content's fault.
std::optional<std::string> LoadText(std::string_view path);

// The next Load reads the document again.
void Unload(std::string_view path);

} // namespace Resources

// A field that names another asset by its path.
template <class T>
struct AssetRef {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    std::shared_ptr<T> Load() const { return Resources::Load<T>(path); }
    Task<std::shared_ptr<T>> LoadAsync() const { return Resources::LoadAsync<T>(path); }
};

template <class T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& field, const Value& value, Reader& reader) {
        field.path = value.AsText();
        if (reader.IsContent()) reader.Expect(Resources::Exists(field.path), value, "the path of an asset");
    }
    static Value Write(const AssetRef<T>& field) { return field.path; }
};

} // namespace engine
