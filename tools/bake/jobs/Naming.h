// Puts the name of the source before whatever goes wrong in baking it.
#pragma once

#include <stdexcept>
#include <string>

namespace bake {

template <class Work>
auto Naming(const std::string& source, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(source + ": " + error.what());
    }
}

} // namespace bake
