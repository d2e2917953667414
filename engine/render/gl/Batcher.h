// Groups one pass into few draw calls. A piece may jump ahead of whatever it does not overlap, so a screen of buttons
// takes one call for all the plates and one for all the labels, each with its own simple shader.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/meshes/Mesh.h"

inline namespace engine {

class Batcher {
public:
    static constexpr int End = -1;

    // What the pieces of one draw call share.
    struct State {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        Rect clip;
        int mask = DrawnGraphic::NoMask;
        bool opaque = false;

        bool operator==(const State&) const = default;
    };

    // One part of one graphic's mesh.
    struct Piece {
        const DrawnGraphic* drawn = nullptr;
        std::span<const Vertex> vertices;
        Rect bounds;
        // Drawn small enough that the texture's smaller copies are sampled.
        bool minified = false;
        // Drawn so small that only the smallest of them is.
        bool smallestOnly = false;
        int next = End;
    };

    struct Batch {
        State state;
        Rect bounds;
        // Whether any of its pieces is; the rest come out the same either way.
        bool minified = false;
        // Whether every one of its pieces samples only the smallest copy.
        bool smallestOnly = false;
        int first = End;
        int last = End;
    };

    // Whether any pixel of the part would sample the texture's smaller copies, with the cameras' picture drawn at
    // that scale of the screen.
    static bool Minifies(const DrawnGraphic& drawn, const Texture& texture, std::span<const Vertex> vertices,
                         float cameraScale);
    // Whether every pixel of the part, drawn by the built-in shader, samples only the texture's smallest copy.
    static bool SamplesOnlySmallest(const DrawnGraphic& drawn, const Texture& texture, std::span<const Vertex> vertices,
                                    float cameraScale);

    // The result points into the graphics and their meshes, so it is for use at once.
    void Build(std::span<const DrawnGraphic> graphics, float cameraScale = 1);

    std::span<const Batch> Batches() const { return batches; }
    const Piece& PieceAt(int index) const { return pieces[static_cast<std::size_t>(index)]; }

private:
    void Add(const State& state, const Piece& piece);
    Batch* EarliestPlace(const State& state, const Rect& bounds);
    bool Overlaps(const Batch& batch, const Rect& bounds) const;

    std::vector<Batch> batches;
    std::vector<Piece> pieces;
};

} // namespace engine
