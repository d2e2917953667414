/*
 * Gives objects their ids, the token by which weak pointers notice their end, and readable class
 * names, demangled once for each type and cached.
 */
#include "engine/core/Object.h"

#include <atomic>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

#include "engine/core/text/Strings.h"

inline namespace engine {

int Object::NextInstanceId() {
    static std::atomic<int> last = 0;
    return ++last;
}

std::string Object::LogName() const {
    return ClassName(typeid(*this));
}

std::weak_ptr<const Object> Object::Life() const {
    // The empty deleter means that this pointer owns nothing; it merely expires along with the
    // member that holds it.
    if (!life) life = std::shared_ptr<const Object>(this, [](const Object*) {});
    return life;
}

const std::string& ClassName(const std::type_info& type) {
    static auto& names = *new std::unordered_map<std::type_index, std::string>;
    auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
        const std::string name = Replace(demangled, "(anonymous namespace)::", "");
        std::free(demangled);
        // "zelto::InfoPopup" becomes "zelto.InfoPopup".
        entry->second = Replace(Replace(name, "engine::", ""), "::", ".");
    }
    return entry->second;
}

std::string ShortClassName(const std::type_info& type) {
    const std::string& name = ClassName(type);
    // Without a dot rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

} // namespace engine
