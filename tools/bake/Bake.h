// One run of the baker: where things are, and the documents that its steps have gathered.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "tools/bake/jobs/Cache.h"

namespace bake {

struct Bake {
    std::vector<std::string> FilesEnding(std::string_view ending) const;
    std::string Text(const std::string& file) const;
    const Value& Document(const std::string& file) const;

    std::filesystem::path sources;
    std::filesystem::path output;
    // Shared by every checkout on the machine.
    Cache cache;

    // Every source file, relative to `sources` and sorted.
    std::vector<std::string> files;
    // By file name. A step adds what it generates, such as "sprites.index.yaml".
    Value::Map documents;
};

// Runs every step. Throws std::runtime_error, naming the source at fault.
Bake BakeContent(const std::filesystem::path& sources, const std::filesystem::path& output,
                 const std::filesystem::path& cache);

// YAML files, and the texts: ".json" (which must parse), ".bytes" and ".txt", kept as they stand.
bool IsText(std::string_view file);
void ReadDocuments(Bake& bake);
void WriteDocuments(const Bake& bake);

} // namespace bake
