// A picture on the graphics card that is drawn into in place of the window. It goes with the context.
#pragma once

#include "engine/core/maths/Vectors.h"

inline namespace engine {

class RenderTarget {
public:
    RenderTarget();

    // Makes it the picture that is drawn into and read from, at that size.
    void Bind(Int2 newSize);

    unsigned Framebuffer() const { return framebuffer; }
    Int2 Size() const { return size; }

private:
    unsigned framebuffer = 0;
    unsigned color = 0;
    unsigned stencil = 0;
    Int2 size{0};
};

} // namespace engine
