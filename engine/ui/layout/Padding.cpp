/*
 * Describes the padding as four separate optional fields, one for each edge.
 */
#include "engine/ui/layout/Padding.h"

#include "engine/content/Fields.h"

inline namespace engine {

void Padding::Describe(Fields& f) {
    f.Optional("left", left);
    f.Optional("right", right);
    f.Optional("top", top);
    f.Optional("bottom", bottom);
}

} // namespace engine
