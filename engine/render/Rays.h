// Beams of light from the middle of its rect out to the circle within it, evenly spaced, fading as they go: drawn as
// triangles of plain colour, which paint only the beams and sample no picture.
#pragma once

#include "engine/render/Graphic.h"

inline namespace engine {

class Rays : public Graphic {
public:
    void Describe(Fields& f) override;

private:
    void BuildMesh(Mesh& mesh) override;

    int count = 16;
    // Each beam's width at its end, as a share of its length.
    float width = 0.2f;
    // Alpha along a beam, from the middle to its end: its value at the middle, at `waist` of the way and at the end.
    Vec3 fade{1, 0.5f, 0};
    float waist = 0.55f;
    // The soft edge along each side, in the node's units, half inside the beam and half out.
    float softness = 3;
};

} // namespace engine
