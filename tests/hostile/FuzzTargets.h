// The readers of outside bytes that the fuzzers feed and the kept cases replay. Each takes any bytes; a reader that
// goes wrong throws a Fault, and the sanitizers catch the rest.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace FuzzTargets {

struct Fault {
    std::string what;
};

struct Target {
    std::string_view name;
    void (*read)(std::string_view bytes);
};

std::span<const Target> All();
// Null for an unknown name.
const Target* Find(std::string_view name);

// The data folder, the content and the local backend, once for the process.
void Prepare();

} // namespace FuzzTargets
