#include "engine/content/Pack.h"
#include "engine/core/Files.h"
#include "tools/bake/Bake.h"
#include "tools/yaml/ReadYaml.h"

namespace bake {

void ReadDocuments(Bake& bake) {
    for (const std::string& file : bake.files) {
        if (!file.ends_with(".yaml")) continue;
        bake.documents.AddNew(file, ReadYaml(bake.Text(file), "content/" + file));
    }
}

void WriteDocuments(const Bake& bake) {
    Value::Map packed;
    for (const auto& [file, root] : bake.documents) packed.AddNew(file, Pack::Encode(root));
    ReplaceFile(bake.output / Pack::FileName, Pack::Encode(packed));
}

} // namespace bake
