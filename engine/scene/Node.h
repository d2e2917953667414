// One thing in a scene: a 3D transform, a rectangle, components and children.
//
// Every node has a rectangle, placed by anchors in its parent's. Outside a canvas they are mostly of size zero, and
// then the anchored position and the local position are the same.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/core/maths/Rect.h"

inline namespace engine {

class Component;
class NodeRef;

enum class Search { ActiveOnly, IncludeInactive };
enum class Keep { LocalPose, WorldPose };

// Where a node stands in its parent.
struct Placement {
    Vec3 anchoredPosition{0};
    Vec3 eulerAngles{0};
    Vec3 scale{1};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    // The size, less what the anchors span.
    Vec2 sizeDelta{0};

    bool operator==(const Placement&) const = default;
};

class Node final : public Object {
public:
    // An empty, active node; without a parent, a root of the current scene.
    static Ref<Node> Create(std::string name);
    static Ref<Node> Create(std::string name, const NodeRef& parent);

    Node(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    // "Canvas/Menu/Play"
    std::string Path() const;
    std::string LogName() const override { return Path(); }

    // From 0 to 31, for the cameras' masks.
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    // Life

    // Runs the create, enable or disable hooks of the subtree before it returns.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    // This node and all above it.
    bool IsActive() const { return activeInTree; }
    // Goes up each time the node stops being active.
    uint32_t Deactivations() const { return deactivations; }

    // At the end of the frame, or of the first frame after `delay` scaled seconds.
    void Destroy(float delay = 0);
    // Makes it a root that scene loads leave alone.
    void KeepAcrossScenes();
    // Whether it is, or hangs under, such a root.
    bool IsKeptAcrossScenes() const;

    // Tree

    // Null for a root.
    Node* Parent() const { return parent && !parent->isHolder ? parent : nullptr; }
    // The span lasts until the children change; walk ChildRefs() to change them on the way.
    std::span<Node* const> Children() const { return children; }
    std::vector<Ref<Node>> ChildRefs() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    // True of the node itself too.
    bool IsWithin(const Node& ancestor) const;

    // No parent makes it a root.
    void SetParent(const NodeRef& newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // By path from here, "Panel/Title", inactive nodes included.
    Ref<Node> FindChild(std::string_view path) const;
    // The same, but the path may begin at any depth; the shallowest match wins.
    Ref<Node> FindDescendant(std::string_view path) const;

    // Components. T may be a base class or an interface.

    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template <class T>
    Ref<T> Get() const {
        return dynamic_cast<T*>(FindHere(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        return found;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }
    // These three start with this node itself.
    template <class T>
    Ref<T> GetInParents() const {
        return dynamic_cast<T*>(FindAbove(&Is<T>));
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<Ref<T>> all = GetAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (Component* component : FindBelow(&Is<T>, search)) found.emplace_back(dynamic_cast<T*>(component));
        return found;
    }

    // Calls the action of that name on each component that lists one, and says whether any did.
    bool SendMessage(std::string_view action, const Value& argument = {});

    // Transform

    const Placement& GetPlacement() const;
    void SetPlacement(const Placement& newPlacement);

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    // As they were set, so they can pass 360.
    Vec3 LocalEulerAngles() const { return GetPlacement().eulerAngles; }
    void SetLocalEulerAngles(Vec3 degrees);
    // As set, or as the Euler angles give it.
    Quat LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat newRotation);
    Vec3 LocalScale() const { return placement.scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // In the world.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    // Both at once, as a body that the physics moves has them after each step.
    void SetPose(Vec3 position, Quat rotation);
    // Turns the node's +z toward a world point, with its +y as near `up` as it can be.
    void LookAt(Vec3 target, Vec3 up = {0, 1, 0});
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const;
    // An axis that is scaled to nothing gives 0.
    Vec3 WorldToLocal(Vec3 point) const;
    // Changes whenever the world matrix may have.
    uint32_t TransformRevision() const;

    // Rectangle

    Vec2 AnchoredPosition() const { return Vec2(placement.anchoredPosition); }
    void SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return placement.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);
    // The rectangle's corners, measured from the anchors' corners.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    // Around the pivot, in the node's own space.
    Rect LocalRect() const { return Rect::FromCorner(-placement.pivot * size, size); }
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    // Changes with this node's size, and with the order, activity, sizes and enabled components of its children.
    uint32_t LayoutRevision() const { return layoutRevision; }
    // Tells the layouts of this node and its parent that something they depend on has changed.
    void TouchLayout();

private:
    friend class World;
    friend class NodeBuilder;

    using Filter = bool (*)(const Component&);
    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    Node();

    Component* FindHere(Filter filter) const;
    Component* FindAbove(Filter filter) const;
    std::vector<Component*> FindBelow(Filter filter, Search search) const;
    void CollectBelow(Filter filter, Search search, std::vector<Component*>& found) const;

    void MoveUnder(Node* newParent);
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);

    template <class Member>
    void Change(Member Placement::* member, const Member& value);
    // The placement with the rotation that its Euler angles stand for.
    void Place(const Placement& newPlacement, Quat newRotation);
    // Moves and turns it in its parent, leaving its angles to be worked out when they are asked for.
    void Pose(Vec3 anchoredPosition, Quat newRotation);
    Vec2 AnchorPoint() const;
    void MeasureSubtree(bool pivotMoved, std::vector<Component*>& resized);
    void InvalidateMatrix();

    std::string name;
    // A node owns its children. Roots hang under one of World's hidden holders.
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;

    // Its Euler angles are stale while `anglesAreStale`: GetPlacement() brings them up to date.
    mutable Placement placement;
    // Kept beside the Euler angles, so that a rotation set as such is drawn as it was given, and neither the angles nor
    // the rotation is worked out from the other each time that the physics moves the node.
    Quat rotation = glm::identity<Quat>();
    mutable bool anglesAreStale = false;
    Vec2 size{0};
    mutable Mat4 worldMatrix;
    mutable bool matrixIsStale = true;
    mutable uint32_t transformRevision = 0;
    uint32_t layoutRevision = 1;
    uint32_t deactivations = 0;
    int layer = 0;
    bool activeSelf = true;
    bool activeInTree = false;
    bool isHolder = false;
};

// A parameter that takes a node however the caller holds it: the node or one of its components, by reference, pointer
// or Ref.
class NodeRef : public Ref<Node> {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    NodeRef(Node& node) : Ref(&node) {}
    NodeRef(Node* node) : Ref(node) {}
    NodeRef(const Component& component);
    NodeRef(const Component* component);
    template <class T>
    NodeRef(const Ref<T>& held) : NodeRef(held.Get()) {}
};

} // namespace engine
