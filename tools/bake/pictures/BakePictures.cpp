/*
 * Bakes every sprite in one pass. Drawings and icons are gathered into one list, repeats of a name
 * are dropped, and each remaining picture is drawn in parallel through the cache. The list is then
 * split by source folder, each folder is packed onto its own pages, and the entries of all folders
 * are merged into one index. Errors in the list itself, such as two different pictures under one
 * name, are thrown before the old pages are deleted.
 */
#include "tools/bake/pictures/BakePictures.h"

#include <fmt/format.h>

#include "engine/core/text/Strings.h"
#include "tools/bake/jobs/Naming.h"
#include "tools/bake/jobs/Parallel.h"
#include "tools/bake/pictures/Atlas.h"
#include "tools/bake/pictures/Icon.h"
#include "tools/bake/pictures/Svg.h"

namespace bake {

namespace {

void AddDrawings(const Bake& bake, std::vector<Picture>& pictures) {
    const auto findPalette = [&](const std::string& name) { return bake.Document(name + ".palette.yaml"); };
    for (const std::string& file : bake.FilesEnding(".svg")) {
        std::vector<Picture> variants = Naming(file, [&] { return ReadSvg(file, bake.Text(file), findPalette); });
        std::ranges::move(variants, std::back_inserter(pictures));
    }
}

void AddIcons(const Bake& bake, std::vector<Picture>& pictures) {
    // An icon that several folders declare goes on the pages of the most general one.
    std::vector<std::string> files = bake.FilesEnding(".icons.yaml");
    // Sorts by depth, counted in slashes: "ui/a.icons.yaml" has 1 and comes before
    // "ui/shop/b.icons.yaml" with 2. WithoutRepeats keeps the first of each name, so this order
    // decides whose folder gets the icon.
    std::ranges::stable_sort(files, {}, [](const std::string& file) { return std::ranges::count(file, '/'); });
    for (const std::string& file : files) {
        const Value& icons = bake.Document(file);
        for (const auto& [name, emoji] : icons.Members()) pictures.push_back(MakeIcon(file, name, emoji.ToString()));
    }
}

// Keeps the first picture of each name, in the order given. A later one with the same digest is
// dropped silently, while one with another digest stops the bake.
std::vector<Picture> WithoutRepeats(std::vector<Picture> pictures) {
    std::vector<Picture> distinct;
    std::map<std::string, size_t> indexOf;
    for (Picture& picture : pictures) {
        // The size before the push is the index a new picture is about to take. For a known name
        // try_emplace changes nothing, so `known` still leads to the first picture.
        const auto [known, isNew] = indexOf.try_emplace(picture.name, distinct.size());
        if (isNew) {
            distinct.push_back(std::move(picture));
        } else if (const Picture& first = distinct[known->second]; first.digest != picture.digest) {
            throw std::runtime_error(
                fmt::format("{}: {} is a different picture in {}", picture.source, picture.name, first.source));
        }
    }
    return distinct;
}

using Folder = std::pair<std::string, std::vector<Picture>>;

std::vector<Folder> GroupByFolder(std::vector<Picture> pictures) {
    std::map<std::string, std::vector<Picture>> folders;
    for (Picture& picture : pictures) {
        const std::string folder = std::filesystem::path(picture.source).parent_path();
        // The folder becomes part of a page's file name, so "ui/shop" turns into "ui.shop" and
        // needs no subfolder.
        folders[Replace(folder, "/", ".")].push_back(std::move(picture));
    }
    return {std::move_iterator(folders.begin()), std::move_iterator(folders.end())};
}

} // namespace

Value BakePictures(const Bake& bake) {
    std::vector<Picture> pictures;
    AddDrawings(bake, pictures);
    AddIcons(bake, pictures);
    pictures = WithoutRepeats(std::move(pictures));
    // Drawn ahead of the packing, so that one full folder keeps all the cores busy.
    InParallel(pictures.size(), [&](size_t index) { DrawPicture(pictures[index], bake.cache); });

    // Has to come before any BakeAtlas call, which writes into this folder; it also clears pages
    // that no longer have pictures.
    std::filesystem::remove_all(bake.output / "atlases");
    const std::vector<Folder> folders = GroupByFolder(std::move(pictures));
    // One slot for each folder lets the parallel jobs write without a lock, and the merge below
    // follows folder order, not the order in which jobs finish.
    std::vector<Value> atlases(folders.size());
    InParallel(folders.size(), [&](size_t index) {
        atlases[index] = BakeAtlas(folders[index].first, folders[index].second, bake.cache, bake.output);
    });

    Value::Map sprites;
    for (Value& atlas : atlases) {
        for (auto& [name, entry] : atlas.EditMembers()) sprites.AddNew(name, std::move(entry));
    }
    return sprites;
}

} // namespace bake
