// Keeps what was baked under a hash of what it was made from, for every checkout on the machine to share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bake {

// Names a list of inputs: other inputs, or the same split differently, give another name.
std::string Digest(std::initializer_list<std::string_view> inputs);

class Cache {
public:
    using Maker = std::function<void(const std::filesystem::path& folder)>;

    explicit Cache(std::filesystem::path root) : root(std::move(root)) {}

    // The folder kept under `digest`, which `make` fills if there is none. It appears whole or not at all, so
    // threads and other builds may ask at the same time.
    std::filesystem::path Get(const std::string& digest, const Maker& make) const;

private:
    std::filesystem::path root;
};

// Copies a file into the baked content, making its folder and replacing what was there.
void Publish(const std::filesystem::path& file, const std::filesystem::path& target);

} // namespace bake
