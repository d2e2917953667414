/*
 * Throws the error for following an empty Ref, naming its target type.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

inline namespace engine {

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = ClassName(pointerType);
    // The name is that of T*, so this drops the star.
    name.pop_back();
    throw std::logic_error("Followed an empty or destroyed Ref<" + name + ">");
}

} // namespace engine
