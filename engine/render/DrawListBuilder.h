// Walks the scene for one camera, or for the overlay, and adds what it finds to a draw list in drawing order.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

inline namespace engine {

class CanvasGroup;

class DrawListBuilder {
public:
    // Starts a list: the scene may have changed since the last.
    void Begin();
    // What the camera, or the overlay when it is empty, draws of the given roots and those below them.
    void AddPass(DrawList& target, Ref<Camera> passCamera, std::span<Node* const> roots);

private:
    static constexpr int None = -1;
    static constexpr int RootGroup = 0;

    // What a node hands down to its children.
    struct Inherited {
        int group = RootGroup;
        float alpha = 1;
        float canvasDepth = 0;
        Rect clip;
        int mask = DrawnGraphic::NoMask;
        bool onCanvas = false;
        bool blocksRaycasts = true;
        bool interactable = true;
    };

    // A graphic, or a group of further entries, with its place in the group that it belongs to.
    struct Entry {
        int group = RootGroup;
        Sorting sorting;
        float depth = 0;
        int sequence = 0;
        int graphic = None;
        int mesh = None;
    };

    void Visit(const Node& node, Inherited inherited);
    void AddMeshes();
    bool OnCanvas(const Node& node);
    bool Enter(const Canvas& canvas, Inherited& inherited);
    static void Apply(const CanvasGroup& group, Inherited& inherited);
    void AddCanvasMesh(MeshRenderer& renderer, const Inherited& inherited);
    void AddGraphic(Graphic& graphic, const Mask* shapeOf, Inherited& inherited);
    int AddEntry(const Node& node, const Inherited& inherited, Sorting sorting, int graphic = None);
    int AddMask(const Mask& mask, const DrawnGraphic& shape);
    int NamedMask(const Mask& mask);
    bool Sees(const Node& node) const;
    float DepthOf(const Node& node) const;
    void CutByRangedMasks();
    void ApplyMaskInteractions();
    int Flipped(int mask, std::unordered_map<int, int>& flipped);
    void Emit(int group);

    DrawList* list = nullptr;
    Ref<Camera> camera;
    Vec3 forward{0};
    std::vector<Entry> entries;
    std::vector<DrawnGraphic> found;
    std::vector<DrawnMesh> foundMeshes;
    std::vector<std::pair<const Mask*, int>> namedMasks;
    // Masks with a custom range, by the index of their shape in `found`.
    std::vector<std::pair<const Mask*, int>> rangedMasks;
    // Whether a node is at or below a canvas, as found since the list began, and the way up from the mesh being asked
    // for.
    std::unordered_map<const Node*, bool> canvasAncestry;
    std::vector<const Node*> canvasPath;
};

} // namespace engine
