/*
 * Maps class names to factories: Register adds one, and false means that the name was taken and
 * the earlier factory stays.
 */
#include "engine/content/Record.h"

#include <map>

inline namespace engine {
namespace {

auto& Factories() {
    // Built on first use, so static initialisers in other source files can register in any order.
    static std::map<std::string, Classes::Factory, std::less<>> factories;
    return factories;
}

} // namespace

bool Classes::Register(const std::type_info& type, Factory factory) {
    return Factories().emplace(ClassName(type), factory).second;
}

std::unique_ptr<Record> Classes::Create(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

} // namespace engine
