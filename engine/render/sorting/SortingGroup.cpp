/*
 * Lists the group's layer and order directly among the component's own fields.
 */
#include "engine/render/sorting/SortingGroup.h"

#include "engine/content/Fields.h"

inline namespace engine {

REGISTER_CLASS(SortingGroup);

void SortingGroup::Describe(Fields& f) {
    Component::Describe(f);
    sorting.Describe(f);
}

} // namespace engine
