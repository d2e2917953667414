/*
 * Runs the steps of a bake in order over one Bake value, which carries the folders, the sorted
 * file list and the documents from step to step. The YAML files and texts are read first, then the
 * pictures and sounds add their indexes to the same documents, and plain files are copied to the
 * output. Writing the documents ends the run, so whatever a step adds has to be in the map by
 * then.
 */
#include "tools/bake/Bake.h"

#include "engine/core/Files.h"
#include "tools/bake/pictures/BakePictures.h"
#include "tools/bake/sounds/BakeSounds.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // Directories are walked in no fixed order, so sorting is what makes the list the same on each
    // run.
    std::ranges::sort(files);
    return files;
}

// Whatever no step transforms, such as shaders, keeps its path.
void CopyPlainFiles(const Bake& bake) {
    for (const std::string& file : bake.files) {
        // YAML files and texts are skipped because they travel inside the pack that WriteDocuments
        // writes.
        if (file.ends_with(".yaml") || file.ends_with(".svg") || file.ends_with(".abc") || IsText(file)) continue;
        Publish(bake.sources / file, bake.output / file);
    }
}

} // namespace

std::vector<std::string> Bake::FilesEnding(std::string_view ending) const {
    std::vector<std::string> found;
    for (const std::string& file : files) {
        if (file.ends_with(ending)) found.push_back(file);
    }
    return found;
}

std::string Bake::Text(const std::string& file) const {
    std::optional<std::string> text = ReadFile(sources / file);
    if (!text) throw std::runtime_error("cannot read " + file);
    // Without the move this would copy the text, since what an optional holds isn't moved out by
    // itself on return.
    return std::move(*text);
}

const Value& Bake::Document(const std::string& file) const {
    const Value* document = documents.Find(file);
    if (!document) throw std::runtime_error("there is no " + file);
    return *document;
}

Bake BakeContent(const fs::path& sources, const fs::path& output, const fs::path& cache) {
    // The cache path is made absolute because RunProgram starts programs in another folder, where
    // a relative path would lead elsewhere.
    Bake bake{.sources = sources, .output = output, .cache = Cache(fs::absolute(cache)), .files = ListFiles(sources)};
    ReadDocuments(bake);
    bake.documents.AddNew("sprites.index.yaml", BakePictures(bake));
    bake.documents.AddNew("sounds.index.yaml", BakeSounds(bake));
    CopyPlainFiles(bake);
    // Last, since the build takes this file's time as the bake's.
    WriteDocuments(bake);
    return bake;
}

} // namespace bake
