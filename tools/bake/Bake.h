// One run of the baker: where things are, and the documents that its steps have gathered.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Value.h"

struct Bake {
    std::filesystem::path sources;
    std::filesystem::path output;
    // Shared by every checkout on the machine.
    std::filesystem::path cache;

    // Every source file, relative to `sources` and sorted.
    std::vector<std::string> files;
    // By file name. A step adds what it generates, such as "sprites.index.yaml".
    Value::Map documents;
};

// The steps. Each throws std::runtime_error, naming the source at fault.
void ReadDocuments(Bake& bake);
void WriteDocuments(const Bake& bake);
