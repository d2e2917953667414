// tarnowvale-bake: turns the content's sources into what the game loads.
#include <cstdio>

#include <fmt/core.h>

#include "tools/bake/Bake.h"
#include "tools/bake/glyphs/Glyphs.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: tarnowvale-bake SOURCES OUTPUT CACHE\n");
        return 2;
    }
    try {
        // The glyphs come from the fonts alone, whatever the sources hold.
        bake::BakeGlyphs(bake::Cache(std::filesystem::absolute(argv[3])), argv[2]);
        bake::BakeContent(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
