/*
 * Walks the node trees for one camera or the overlay at a time and appends what that pass draws to
 * a DrawList, back to front. Visit hands inherited state down the tree and gathers graphics,
 * canvas meshes and sorting entries in scratch lists. Masks then alter what was found, the entries
 * are sorted, and Emit moves the results into the list group by group. Masks go straight into the
 * list, so their indices hold from the moment they are added. Begin has to run before the first
 * pass of a new list, because canvas ancestry is kept from pass to pass.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "engine/core/maths/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/masking/Mask.h"
#include "engine/render/masking/RectClip.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/scene/Node.h"

inline namespace engine {

namespace {

enum class Role { None, Graphic, Canvas, CanvasGroup, SortingGroup, RectClip, Mask, MeshRenderer };

// The first match wins, so a class that fits two roles takes the one tested earlier.
Role Classify(const Component* component) {
    if (dynamic_cast<const Graphic*>(component)) return Role::Graphic;
    if (dynamic_cast<const Canvas*>(component)) return Role::Canvas;
    if (dynamic_cast<const CanvasGroup*>(component)) return Role::CanvasGroup;
    if (dynamic_cast<const SortingGroup*>(component)) return Role::SortingGroup;
    if (dynamic_cast<const RectClip*>(component)) return Role::RectClip;
    if (dynamic_cast<const MeshRenderer*>(component)) return Role::MeshRenderer;
    return dynamic_cast<const Mask*>(component) ? Role::Mask : Role::None;
}

// Remembered by class, since casting every component in every frame would cost more than all the rest. The class last
// met in each of a few slots comes first: a screen's few dozen classes mostly keep a slot each, and the map behind
// them is asked again only when two share one.
Role RoleOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    static std::array<std::pair<const std::type_info*, Role>, 64> recent{};
    // Objects lie at multiples of their alignment, so it is divided out; otherwise the low bits
    // would be equal for every class and many slots would stay empty. An unused slot holds null
    // and matches no class.
    auto& [slotType, slotRole] =
        recent[(reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info)) % recent.size()];
    if (slotType == type) return slotRole;
    static std::unordered_map<const std::type_info*, Role> roles;
    const auto known = roles.find(type);
    const Role role = known != roles.end() ? known->second : roles[type] = Classify(&component);
    slotType = type;
    slotRole = role;
    return role;
}

// Counts a disabled canvas too, so that a mesh below one is not taken for a mesh in the world.
bool HasCanvas(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& owned) { return RoleOf(*owned) == Role::Canvas; });
}

// The components of one node that bear on drawing. Of these only a canvas counts while it is disabled: it hides.
struct Roles {
    // Where a node has several components of one role, the last in component order stands.
    explicit Roles(const Node& node) {
        for (const std::unique_ptr<Component>& owned : node.Components()) {
            Component* component = owned.get();
            const Role role = RoleOf(*component);
            if (role != Role::Canvas && !component->IsActiveAndEnabled()) continue;
            switch (role) {
                case Role::Graphic:
                    graphic = static_cast<Graphic*>(component);
                    break;
                case Role::Canvas:
                    canvas = static_cast<Canvas*>(component);
                    break;
                case Role::CanvasGroup:
                    canvasGroup = static_cast<CanvasGroup*>(component);
                    break;
                case Role::SortingGroup:
                    sortingGroup = static_cast<SortingGroup*>(component);
                    break;
                case Role::RectClip:
                    clips = true;
                    break;
                case Role::Mask:
                    mask = static_cast<Mask*>(component);
                    break;
                case Role::MeshRenderer:
                    meshRenderer = static_cast<MeshRenderer*>(component);
                    break;
                case Role::None:
                    break;
            }
        }
    }

    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* canvasGroup = nullptr;
    const SortingGroup* sortingGroup = nullptr;
    const Mask* mask = nullptr;
    MeshRenderer* meshRenderer = nullptr;
    bool clips = false;
};

} // namespace

// The ancestry is keyed by node address and holds what was true when it was asked. Kept beyond one
// list, it would answer wrongly for nodes that were moved or destroyed since.
void DrawListBuilder::Begin() {
    canvasAncestry.clear();
}

// A null camera makes the overlay pass, which has no depth and takes no meshes from the world.
void DrawListBuilder::AddPass(DrawList& target, Ref<Camera> passCamera, std::span<Node* const> roots) {
    list = &target;
    camera = std::move(passCamera);
    if (camera) forward = camera->GetNode().Rotation() * Vec3(0, 0, 1);
    entries.clear();
    found.clear();
    foundMeshes.clear();
    namedMasks.clear();
    rangedMasks.clear();
    for (const Node* root : roots) Visit(*root, {.clip = Screen::Area()});
    // Ranged masks come before the interactions, so that a graphic visible inside or outside masks
    // is judged by its whole chain, ranged masks included.
    CutByRangedMasks();
    ApplyMaskInteractions();

    // The farther first; what ties is drawn in hierarchy order.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        // Sorting by group first puts the members of a group side by side, as the binary search in
        // Emit needs. The sequence is unique within a pass, so no two entries tie and the unstable
        // sort still gives one fixed order.
        if (a.group != b.group) return a.group < b.group;
        if (a.sorting != b.sorting) return a.sorting < b.sorting;
        return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence;
    });
    const std::size_t first = list->graphics.size();
    const std::size_t firstCanvasMesh = list->canvasMeshes.size();
    Emit(RootGroup);
    const std::size_t firstMesh = list->meshes.size();
    if (camera) AddMeshes();
    // The occluder range stays at zero, which is empty, until DrawList::FindOccluders fills it in.
    list->passes.push_back({camera, first, list->graphics.size(), firstMesh, list->meshes.size(), firstCanvasMesh,
                            list->canvasMeshes.size()});
}

void DrawListBuilder::AddMeshes() {
    const Vec3 eye = camera->GetNode().Position();
    const std::size_t first = list->meshes.size();
    for (const Ref<MeshRenderer>& renderer : MeshRenderer::All()) {
        const Node& node = renderer->GetNode();
        if (!camera->layers.Contains(node.Layer()) || !renderer->GetMesh() || OnCanvas(node)) continue;
        list->meshes.push_back({renderer, glm::dot(node.Position() - eye, forward), renderer->IsTransparent()});
    }
    // Sorts just the part that this pass added, since earlier passes already refer to theirs by
    // index. Opaque meshes at 5 and 2 and transparent ones at 3 and 8 come out as 2, 5, 8, 3.
    std::sort(list->meshes.begin() + static_cast<std::ptrdiff_t>(first), list->meshes.end(),
              [](const DrawnMesh& a, const DrawnMesh& b) {
                  if (a.transparent != b.transparent) return b.transparent;
                  return a.transparent ? a.distance > b.distance : a.distance < b.distance;
              });
}

// A mesh below a canvas is drawn with the canvas, not in the world. Meshes share their ancestors, so what is found of
// each node above the mesh's own is kept for the others of the pass.
bool DrawListBuilder::OnCanvas(const Node& node) {
    if (HasCanvas(node)) return true;
    canvasPath.clear();
    bool below = false;
    for (const Node* at = node.Parent(); at; at = at->Parent()) {
        if (const auto known = canvasAncestry.find(at); known != canvasAncestry.end()) {
            below = known->second;
            break;
        }
        canvasPath.push_back(at);
        if (HasCanvas(*at)) {
            below = true;
            break;
        }
    }
    // The climb stops at the first canvas or the first known node, so one answer holds for every
    // node passed on the way, the canvas's own node included.
    for (const Node* at : canvasPath) canvasAncestry.emplace(at, below);
    return below;
}

// The inherited state is a copy, so what a node changes reaches its children but not its siblings.
// The order matters: the canvas may refuse the subtree or reset the state, and the group, sorting
// and clip come before the graphic because they apply to the node's own graphic as well.
void DrawListBuilder::Visit(const Node& node, Inherited inherited) {
    if (!node.IsActiveSelf()) return;
    const Roles roles(node);
    if (roles.canvas && !Enter(*roles.canvas, inherited)) return;
    if (roles.canvasGroup) Apply(*roles.canvasGroup, inherited);
    if (roles.sortingGroup) inherited.group = AddEntry(node, inherited, roles.sortingGroup->sorting);
    if (roles.clips) {
        const Mat4 toClip = Camera::ViewProjectionOf(camera) * node.WorldMatrix();
        inherited.clip = inherited.clip.Intersection(Camera::Project(toClip, Bounds::Flat(node.LocalRect())));
    }
    // A mask takes its shape from the graphic on its node, so without an enabled graphic there it
    // cuts nothing. AddGraphic changes the inherited mask for the children.
    if (roles.graphic) AddGraphic(*roles.graphic, roles.mask, inherited);
    if (roles.meshRenderer && inherited.onCanvas) AddCanvasMesh(*roles.meshRenderer, inherited);
    for (const Node* child : node.Children()) Visit(*child, inherited);
}

// False when the canvas and everything below it belong to another pass.
bool DrawListBuilder::Enter(const Canvas& canvas, Inherited& inherited) {
    if (!canvas.IsEnabled()) return false;
    const Node& node = canvas.GetNode();
    if (!inherited.onCanvas) {
        const bool inWorld = canvas.RenderMode() == Canvas::Mode::World;
        // A world canvas is drawn by each camera that sees its layer, so not by the overlay.
        // Another canvas belongs to the one pass whose camera equals its own, null matching null.
        if (inWorld ? !Sees(node) : canvas.WorldCamera() != camera) return false;
    } else if (!canvas.overrideSorting) {
        // A nested canvas without its own sorting adds no entry: its content is sorted within the
        // group around it.
        return true;
    }

    // A canvas with an order of its own also leaves the clips and masks above it.
    if (inherited.onCanvas) {
        // Has to be reset before AddEntry below, so that the canvas is sorted at the top level.
        // Alpha and the input flags still come from the groups above, and the depth stays that of
        // the outermost canvas.
        inherited.group = RootGroup;
        inherited.clip = Screen::Area();
        inherited.mask = DrawnGraphic::NoMask;
    } else {
        // Everything on the canvas shares this depth, so graphics of equal sorting in a group are
        // drawn in hierarchy order, however their nodes lie in space.
        inherited.canvasDepth = DepthOf(node);
    }
    inherited.onCanvas = true;
    inherited.group = AddEntry(node, inherited, canvas.sorting);
    return true;
}

// Alphas multiply: 0.5 under 0.5 gives 0.25, or 0.5 when the group ignores its parents. A flag
// once off stays off further down, unless a group that ignores its parents starts afresh.
void DrawListBuilder::Apply(const CanvasGroup& group, Inherited& inherited) {
    const bool alone = group.ignoreParentGroups;
    inherited.alpha = group.Alpha() * (alone ? 1 : inherited.alpha);
    inherited.blocksRaycasts = group.blocksRaycasts && (alone || inherited.blocksRaycasts);
    inherited.interactable = group.interactable && (alone || inherited.interactable);
}

void DrawListBuilder::AddGraphic(Graphic& graphic, const Mask* shapeOf, Inherited& inherited) {
    const Node& node = graphic.GetNode();
    if (!inherited.onCanvas && !Sees(node)) return;
    graphic.onCanvas = inherited.onCanvas;
    graphic.CurrentMesh();

    const int drawnIndex = Count(found);
    // A mask that the graphic names replaces the inherited chain instead of joining it, even when
    // the named one is switched off and the graphic ends up uncut. The shape of a hidden mask is
    // still recorded, with shown false.
    found.push_back({.graphic = &graphic,
                     .camera = camera,
                     .alpha = graphic.Alpha() * inherited.alpha,
                     .clip = inherited.clip,
                     .onCanvas = inherited.onCanvas,
                     .blocksRaycasts = inherited.blocksRaycasts,
                     .interactable = inherited.interactable,
                     .shown = !shapeOf || shapeOf->showGraphic,
                     .mask = graphic.mask ? NamedMask(*graphic.mask) : inherited.mask});
    AddEntry(node, inherited, graphic.sorting, drawnIndex);
    // A ranged mask cuts by sorting and not by hierarchy, so it waits until every graphic of the
    // pass is found.
    if (shapeOf && shapeOf->customRange) {
        rangedMasks.emplace_back(shapeOf, drawnIndex);
    } else if (shapeOf) {
        // The shape carries the mask inherited so far, which links the new mask to those above it.
        // The children get the new one, while the shape itself is not cut by it.
        inherited.mask = AddMask(*shapeOf, found.back());
    }
}

void DrawListBuilder::AddCanvasMesh(MeshRenderer& renderer, const Inherited& inherited) {
    if (!renderer.GetMesh()) return;
    const int index = Count(foundMeshes);
    foundMeshes.push_back({.renderer = &renderer, .transparent = renderer.IsTransparent()});
    const int sequence = AddEntry(renderer.GetNode(), inherited, {});
    // The entry lies at its sequence less one, which holds just until the entries are sorted.
    entries[static_cast<std::size_t>(sequence - 1)].mesh = index;
}

// Each graphic in range is cut by the masks in the order that they were found, after any mask of its own.
void DrawListBuilder::CutByRangedMasks() {
    if (rangedMasks.empty()) return;
    // Keyed by the mask a graphic has so far and the ranged mask to add, so that graphics with the
    // same chain share one new mask instead of adding one each.
    std::map<std::pair<int, size_t>, int> chains;
    for (size_t index = 0; index < found.size(); ++index) {
        DrawnGraphic& drawn = found[index];
        for (size_t ranged = 0; ranged < rangedMasks.size(); ++ranged) {
            const auto& [mask, shape] = rangedMasks[ranged];
            // A shape is not cut by its own mask.
            if (static_cast<size_t>(shape) == index || !drawn.graphic || !mask->InRange(drawn.graphic->sorting))
                continue;
            const auto [chain, isNew] = chains.try_emplace({drawn.mask, ranged}, 0);
            if (isNew) {
                DrawnGraphic cut = found[static_cast<size_t>(shape)];
                // The copy's own mask gives way to the graphic's chain. With no masks in the list
                // yet, a graphic in range of two gets mask 0, then mask 1 whose shape points to 0,
                // and keeps 1.
                cut.mask = drawn.mask;
                chain->second = AddMask(*mask, cut);
            }
            drawn.mask = chain->second;
        }
    }
}

void DrawListBuilder::ApplyMaskInteractions() {
    std::unordered_map<int, int> flipped;
    for (DrawnGraphic& drawn : found) {
        if (!drawn.graphic) continue;
        // With no mask there is no inside to be seen in. A graphic visible outside stays whole in
        // that case, as Flipped returns NoMask unchanged.
        if (drawn.graphic->maskInteraction == MaskInteraction::VisibleInside && drawn.mask == DrawnGraphic::NoMask) {
            drawn.shown = false;
        } else if (drawn.graphic->maskInteraction == MaskInteraction::VisibleOutside) {
            drawn.mask = Flipped(drawn.mask, flipped);
        }
    }
}

// The same chain of masks, each one the other way round: what it leaves is what none of them would.
int DrawListBuilder::Flipped(int mask, std::unordered_map<int, int>& flipped) {
    if (mask == DrawnGraphic::NoMask) return mask;
    if (const auto known = flipped.find(mask); known != flipped.end()) return known->second;
    // A copy, because the original may serve other graphics and because the recursion appends to
    // the masks, which can move them in memory. In a list of two where 1 points to 0, flipping 1
    // adds 2 from 0, then 3 from 1 pointing to 2, and returns 3.
    DrawList::DrawnMask copy = list->MaskAt(mask);
    copy.shape.mask = Flipped(copy.shape.mask, flipped);
    copy.inverted = !copy.inverted;
    list->masks.push_back(std::move(copy));
    return flipped[mask] = Count(list->masks) - 1;
}

// Returns the number under which the entry's own members are grouped.
int DrawListBuilder::AddEntry(const Node& node, const Inherited& inherited, Sorting sorting, int graphic) {
    // Counts from 1 in the order of the visit, and serves both to break ties and as the group
    // number of the members.
    const int sequence = Count(entries) + 1;
    const float depth = inherited.onCanvas ? inherited.canvasDepth : DepthOf(node);
    entries.push_back({inherited.group, sorting, depth, sequence, graphic});
    return sequence;
}

int DrawListBuilder::AddMask(const Mask& mask, const DrawnGraphic& shape) {
    list->masks.push_back({shape, mask.inverted});
    return Count(list->masks) - 1;
}

// A mask that is switched off cuts nothing.
int DrawListBuilder::NamedMask(const Mask& mask) {
    const auto known = std::ranges::find(namedMasks, &mask, &std::pair<const Mask*, int>::first);
    if (known != namedMasks.end()) return known->second;
    const Ref<Graphic> shape = mask.GetNode().Get<Graphic>();
    // Not remembered, so the next graphic that names this mask asks again.
    if (!shape || !mask.IsActiveAndEnabled()) return DrawnGraphic::NoMask;
    // The mask may sit anywhere in the tree, so its shape is made here and not looked up in what
    // was found. It carries no mask of its own, so masks above it do not count.
    return namedMasks.emplace_back(&mask, AddMask(mask, {.graphic = shape, .camera = camera})).second;
}

// False without a camera, so the overlay pass finds nothing outside a canvas.
bool DrawListBuilder::Sees(const Node& node) const {
    return camera && camera->layers.Contains(node.Layer());
}

float DrawListBuilder::DepthOf(const Node& node) const {
    // Measured from the world's origin and not from the camera. That shifts all depths of a pass
    // equally and leaves their order as it is.
    return camera ? glm::dot(node.Position(), forward) : 0;
}

void DrawListBuilder::Emit(int group) {
    for (const Entry& entry : std::ranges::equal_range(entries, group, {}, &Entry::group)) {
        if (entry.mesh != None) {
            DrawnMesh& mesh = foundMeshes[static_cast<std::size_t>(entry.mesh)];
            // The index that the next graphic will get. It equals the size of the list when no
            // graphic follows.
            mesh.beforeGraphic = list->graphics.size();
            list->canvasMeshes.push_back(std::move(mesh));
        } else if (entry.graphic == None) {
            // A group is drawn whole where its own entry stands, so nothing from outside comes
            // between its members. The recursion ends because members have higher sequences than
            // the entry they belong to.
            Emit(entry.sequence);
        } else {
            // Each found graphic has one entry, so it can be moved out; AddPass clears the emptied
            // ones before the next pass.
            list->graphics.push_back(std::move(found[static_cast<std::size_t>(entry.graphic)]));
        }
    }
}

} // namespace engine
