/*
 * Bakes each declared sound to an ogg file and builds the index that describes them. All the
 * declarations are read and their names checked first, then the old output is removed and the
 * sounds are rendered in parallel. Each render goes through the cache under the digest of its
 * recipe, and both the file and its length are taken from the cache entry.
 */
#include "tools/bake/sounds/BakeSounds.h"

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "engine/core/text/Strings.h"
#include "tools/bake/jobs/Naming.h"
#include "tools/bake/jobs/Parallel.h"
#include "tools/bake/sounds/Recipe.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr const char* SoundFile = "sound.ogg";
constexpr const char* SecondsFile = "seconds.txt";

struct Sound {
    std::string name;
    // The file, line and name, for messages.
    std::string source;
    Recipe recipe;
};

void AddSounds(const Bake& bake, const std::string& file, std::vector<Sound>& sounds) {
    // A tune is looked up beside the file that declares it: "b.tune" named in
    // "audio/a.sounds.yaml" is read from "audio/b.tune".
    const auto readTune = [&](const std::string& tune) { return bake.Text(fs::path(file).replace_filename(tune)); };
    const Value& databases = bake.Document(file);
    for (const auto& [database, entries] : databases.Members()) {
        if (!entries.IsMap()) throw std::runtime_error(fmt::format("{}: {} must map names to sounds", file, database));
        for (const auto& [name, entry] : entries.Members()) {
            // Added before its recipe is read, since the message source is built from the name.
            // The reference holds only until the next emplace_back, which may move the vector's
            // elements.
            Sound& sound = sounds.emplace_back(Sound{.name = database + "/" + name});
            sound.source = fmt::format("{}:{}: {}", file, entry.origin.line, sound.name);
            sound.recipe = Naming(sound.source, [&] { return Recipe::Read(entry, readTune); });
        }
    }
}

// A name becomes part of an output path, so ".." is refused to keep it inside the sounds folder.
// Unlike pictures, a repeated name is an error even when both recipes are the same.
void CheckNames(std::span<const Sound> sounds) {
    std::map<std::string, std::string> sourceOf;
    for (const Sound& sound : sounds) {
        if (Contains(sound.name, "..")) throw std::runtime_error(sound.source + ": a name can't hold \"..\"");
        if (const auto [first, isNew] = sourceOf.try_emplace(sound.name, sound.source); !isNew) {
            throw std::runtime_error(fmt::format("{}: the name is taken by {}", sound.source, first->second));
        }
    }
}

Value BakeSound(const Sound& sound, const Bake& bake) {
    const fs::path entry = bake.cache.Get(sound.recipe.Digest(), [&](const fs::path& folder) {
        // Rendering happens in a subfolder, so whatever else it leaves behind goes with it and the
        // entry keeps just the sound and its length.
        const fs::path scratch = folder / "scratch";
        fs::create_directory(scratch);
        // Render's result is stored as text next to the sound, so the length can be had later
        // without rendering again.
        ReplaceFile(folder / SecondsFile, fmt::to_string(sound.recipe.Render(scratch, SoundFile)));
        // The sound must be moved out before its scratch folder is deleted.
        fs::rename(scratch / SoundFile, folder / SoundFile);
        fs::remove_all(scratch);
    });
    const std::string file = fmt::format("sounds/{}.ogg", sound.name);
    Publish(entry / SoundFile, bake.output / file);
    return Value::Map{{"file", file},
                      {"seconds", ParseDouble(ReadFile(entry / SecondsFile).value()).value()},
                      {"music", sound.recipe.kind == Recipe::Kind::Tune}};
}

} // namespace

Value BakeSounds(const Bake& bake) {
    std::vector<Sound> sounds;
    for (const std::string& file : bake.FilesEnding(".sounds.yaml")) AddSounds(bake, file, sounds);
    CheckNames(sounds);

    // Comes after CheckNames, so a bad name stops the bake with the earlier output still in place,
    // and before the first Publish.
    fs::remove_all(bake.output / "sounds");
    std::vector<Value> entries(sounds.size());
    InParallel(sounds.size(), [&](size_t index) {
        entries[index] = Naming(sounds[index].source, [&] { return BakeSound(sounds[index], bake); });
    });

    Value::Map index;
    // Filled from the slots after the parallel work, so the index follows the order of declaration
    // however the jobs finish.
    for (size_t at = 0; at < sounds.size(); ++at) index.AddNew(sounds[at].name, std::move(entries[at]));
    return index;
}

} // namespace bake
