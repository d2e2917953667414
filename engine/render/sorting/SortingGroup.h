// Draws everything at and below its node as one thing, sorted among itself.
#pragma once

#include "engine/render/sorting/Sorting.h"
#include "engine/scene/Component.h"

inline namespace engine {

class SortingGroup : public Component {
public:
    void Describe(Fields& f) override;

    Sorting sorting;
};

} // namespace engine
