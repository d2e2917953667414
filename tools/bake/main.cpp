// tarnowvale-bake: turns the content's sources into what the game loads.
#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "tools/bake/Bake.h"

namespace {

std::vector<std::string> ListFiles(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(files);
    return files;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: tarnowvale-bake SOURCES OUTPUT CACHE\n");
        return 2;
    }
    try {
        Bake bake{.sources = argv[1], .output = argv[2], .cache = argv[3], .files = ListFiles(argv[1])};
        ReadDocuments(bake);
        // Last, since the build takes this file's time as the bake's.
        WriteDocuments(bake);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
