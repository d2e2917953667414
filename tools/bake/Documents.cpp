/*
 * Moves documents from the source folder into one pack file, with Bake::documents as the store
 * between reading and writing. YAML is parsed into values, while texts are stored as strings.
 */
#include "engine/content/Pack.h"
#include "engine/core/Files.h"
#include "tools/bake/Bake.h"
#include "tools/yaml/ReadYaml.h"

namespace bake {

bool IsText(std::string_view file) {
    return file.ends_with(".json") || file.ends_with(".bytes") || file.ends_with(".txt");
}

void ReadDocuments(Bake& bake) {
    for (const std::string& file : bake.files) {
        if (file.ends_with(".yaml")) bake.documents.AddNew(file, ReadYaml(bake.Text(file), "content/" + file));
        if (!IsText(file)) continue;
        std::string text = bake.Text(file);
        // A level that doesn't parse would fail only when it is played.
        if (file.ends_with(".json") && !Value::ParseJson(text))
            throw std::runtime_error("content/" + file + " is no JSON");
        bake.documents.AddNew(file, Value(std::move(text)));
    }
}

void WriteDocuments(const Bake& bake) {
    Value::Map packed;
    // Each document is encoded by itself and the map of the results is encoded again, so reading
    // one takes two decodings.
    for (const auto& [file, root] : bake.documents) packed.AddNew(file, Pack::Encode(root));
    ReplaceFile(bake.output / Pack::FileName, Pack::Encode(packed));
}

} // namespace bake
