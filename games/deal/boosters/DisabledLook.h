// Greys the graphics of buttons, and gives each its colour back unless something else has coloured it since.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/maths/Color.h"

inline namespace engine {
class Graphic;
class Node;
} // namespace engine

class DisabledLook {
public:
    void Set(const Node& button, bool greyed);

private:
    struct Tint {
        Ref<Graphic> graphic;
        Color plain, grey;
    };

    void Grey(const Ref<Graphic>& graphic);
    void Restore(const Ref<Graphic>& graphic);

    std::vector<Tint> tinted;
};
