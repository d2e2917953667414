#include "engine/render/gl/Batcher.h"

#include <ranges>

#include "engine/render/Graphic.h"

inline namespace engine {

void Batcher::Build(std::span<const DrawnGraphic> graphics) {
    batches.clear();
    pieces.clear();
    for (const DrawnGraphic& drawn : graphics) {
        if (!drawn.IsSeen()) continue;
        const Rect bounds = drawn.VisibleBounds();
        if (bounds.IsEmpty()) continue;
        const Mesh& mesh = drawn.graphic->CurrentMesh();
        for (const Mesh::Part& part : mesh.Parts()) {
            if (part.vertexCount == 0) continue;
            const Material* material = part.material ? part.material.get() : drawn.graphic->SharedMaterial().get();
            const bool opaque = part.opaque && !material && drawn.alpha >= 1;
            Add({part.texture.get(), material, drawn.clip, drawn.mask, opaque},
                {&drawn, mesh.Vertices().subspan(part.firstVertex, part.vertexCount), bounds});
        }
    }
}

void Batcher::Add(const State& state, const Piece& piece) {
    const int index = static_cast<int>(pieces.size());
    pieces.push_back(piece);

    Batch* batch = EarliestPlace(state, piece.bounds);
    if (!batch) {
        batches.push_back({state, piece.bounds, index, index});
        return;
    }
    pieces[static_cast<std::size_t>(batch->last)].next = index;
    batch->last = index;
    batch->bounds = batch->bounds.Union(piece.bounds);
}

// The earliest leaves the most room for what is drawn over the piece later.
Batcher::Batch* Batcher::EarliestPlace(const State& state, const Rect& bounds) {
    Batch* place = nullptr;
    for (Batch& batch : std::views::reverse(batches)) {
        if (batch.state == state) place = &batch;
        if (Overlaps(batch, bounds)) break;
    }
    return place;
}

bool Batcher::Overlaps(const Batch& batch, const Rect& bounds) const {
    if (!batch.bounds.Overlaps(bounds)) return false;
    for (int index = batch.first; index != End; index = PieceAt(index).next)
        if (PieceAt(index).bounds.Overlaps(bounds)) return true;
    return false;
}

} // namespace engine
