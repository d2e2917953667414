/*
 * Stores baked results in folders named by a digest of their inputs. Get fills a private draft
 * folder and renames it to its final name, so an entry that can be seen is complete.
 */
#include "tools/bake/jobs/Cache.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

namespace bake {

namespace fs = std::filesystem;

namespace {

// 64-bit FNV-1a.
constexpr uint64_t HashStart = 0xcbf29ce484222325;
constexpr uint64_t HashPrime = 0x100000001b3;

fs::path MakeDraftFolder(const fs::path& root) {
    fs::create_directories(root);
    // The draft lies in the same root as the entries because a rename can't cross file systems.
    // mkdtemp writes the unique name over the X's in place.
    std::string name = root / "draft-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    return name;
}

} // namespace

std::string Digest(std::initializer_list<std::string_view> inputs) {
    uint64_t hash = HashStart;
    for (std::string_view input : inputs) {
        for (unsigned char byte : input) hash = (hash ^ byte) * HashPrime;
        // Mixing in the length marks where an input ends, so that "ab", "c" and "a", "bc" feed the
        // hash differently.
        hash = (hash ^ input.size()) * HashPrime;
    }
    return fmt::format("{:016x}", hash);
}

fs::path Cache::Get(const std::string& digest, const Maker& make) const {
    const fs::path entry = root / digest;
    if (fs::is_directory(entry)) return entry;

    const fs::path draft = MakeDraftFolder(root);
    try {
        make(draft);
        fs::rename(draft, entry);
    } catch (...) {
        // Clears what a failed maker or a lost race left behind.
        fs::remove_all(draft);
        // The rename fails when somebody else has finished the same entry first, and theirs is as good.
        if (!fs::is_directory(entry)) throw;
    }
    return entry;
}

void Publish(const fs::path& file, const fs::path& target) {
    fs::create_directories(target.parent_path());
    fs::copy_file(file, target, fs::copy_options::overwrite_existing);
}

} // namespace bake
