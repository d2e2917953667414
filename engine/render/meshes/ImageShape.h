// Cuts a sprite into the quads that fill a rectangle: whole, in nine slices or in tiles, and all or a part of it.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/meshes/Mesh.h"

inline namespace engine {

struct ImageShape {
    Sprite sprite;
    Rect area;
    // In the area's units: left, bottom, right, top.
    Vec4 border{0};
    // Of the whole sprite, in the area's units.
    Vec2 nativeSize{1};
    bool tiled = false;
    glm::bvec2 flip{false};

    // Only what lies within `window`.
    void AddRect(Mesh& mesh, const Rect& window) const;
    // Only the wedge between two angles, in degrees clockwise from the top; the sprite is stretched whole.
    void AddWedge(Mesh& mesh, float from, float to) const;

private:
    // A stretch of one axis of the area, and the fractions of the sprite that it shows.
    struct Span {
        float from;
        float to;
        float spriteFrom;
        float spriteTo;
    };

    void Cut(int axis, const Rect& window, std::vector<Span>& spans) const;
    Vertex VertexAt(Vec2 position, Vec2 spritePoint) const;
};

} // namespace engine
