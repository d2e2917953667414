// A node's transform and rectangle. Sizes are worked out at once, matrices when they are asked for.
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

inline namespace engine {
namespace {

// Works axis by axis: (6, 5, 4) by (2, 0, 1) gives (3, 0, 4).
Vec3 DivideOrZero(Vec3 dividend, Vec3 divisor) {
    const auto divide = [&](int axis) { return divisor[axis] == 0 ? 0 : dividend[axis] / divisor[axis]; };
    return {divide(0), divide(1), divide(2)};
}

} // namespace

void Node::SetParent(const NodeRef& newParent, Keep keep) {
    Node* target = newParent.Get();
    // A node without a new parent stays on its side: one that is kept across scenes goes under the
    // kept root, any other under the scene's.
    if (!target) target = IsWithin(World::KeptRoot()) ? &World::KeptRoot() : &World::SceneRoot();
    if (target == parent) return;

    // The world pose and the size have to be read before the move, because they are worked out
    // through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Vec2 oldSize = size;
    MoveUnder(target);
    std::vector<Component*> resized;
    MeasureSubtree(false, resized);
    if (keep == Keep::WorldPose) {
        SetSize(oldSize);
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 needs a local scale of 0.5.
        SetLocalScale(DivideOrZero(scale, parent->WorldScale()));
    }
    // These are the components that the move itself resized. Their hooks wait until the pose is
    // restored, though SetSize above may already have run OnResize for its own change.
    for (Component* component : resized) component->RunHook(&Component::OnResize);
    RefreshActivity();
}

const Placement& Node::GetPlacement() const {
    if (anglesAreStale) {
        placement.eulerAngles = ToEuler(rotation);
        anglesAreStale = false;
    }
    return placement;
}

void Node::SetPlacement(const Placement& newPlacement) {
    // With the same angles the quaternion is kept, so changing the scale, say, doesn't replace a
    // rotation that was set as a quaternion.
    const Vec3 angles = GetPlacement().eulerAngles;
    Place(newPlacement, newPlacement.eulerAngles == angles ? rotation : FromEuler(newPlacement.eulerAngles));
}

void Node::Place(const Placement& newPlacement, Quat newRotation) {
    // The call to GetPlacement() also clears `anglesAreStale`. Were the flag still set, the next
    // call would overwrite the new angles with ones from the rotation.
    if (newPlacement == GetPlacement()) return;
    const bool pivotMoved = newPlacement.pivot != placement.pivot;
    placement = newPlacement;
    rotation = newRotation;
    InvalidateMatrix();
    std::vector<Component*> resized;
    MeasureSubtree(pivotMoved, resized);
    // Runs after the whole subtree is measured, so a hook never sees a child with its old size.
    for (Component* component : resized) component->RunHook(&Component::OnResize);
}

// Neither the size nor the layout depends on where the node stands or how it is turned.
void Node::Pose(Vec3 anchoredPosition, Quat newRotation) {
    if (anchoredPosition == placement.anchoredPosition && newRotation == rotation) return;
    placement.anchoredPosition = anchoredPosition;
    rotation = newRotation;
    anglesAreStale = true;
    InvalidateMatrix();
}

template <class Member>
void Node::Change(Member Placement::* member, const Member& value) {
    Placement changed = GetPlacement();
    changed.*member = value;
    SetPlacement(changed);
}

Vec3 Node::LocalPosition() const {
    return placement.anchoredPosition + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 position) {
    Change(&Placement::anchoredPosition, position - Vec3(AnchorPoint(), 0));
}

void Node::SetLocalEulerAngles(Vec3 degrees) {
    Change(&Placement::eulerAngles, degrees);
}

// Goes through Pose, so nothing is measured and no OnResize runs.
void Node::SetLocalRotation(Quat newRotation) {
    Pose(placement.anchoredPosition, glm::normalize(newRotation));
}

void Node::SetLocalScale(Vec3 scale) {
    Change(&Placement::scale, scale);
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

Quat Node::Rotation() const {
    return parent ? parent->Rotation() * rotation : rotation;
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

// Both parts are converted through the parent and stored by one call to Pose, which skips the
// Euler angles that SetPosition would bring up to date.
void Node::SetPose(Vec3 position, Quat newRotation) {
    const Vec3 local = parent ? parent->WorldToLocal(position) : position;
    Pose(local - Vec3(AnchorPoint(), 0),
         glm::normalize(parent ? glm::inverse(parent->Rotation()) * newRotation : newRotation));
}

void Node::LookAt(Vec3 target, Vec3 up) {
    // A target at the node's own position gives no direction, so the node keeps its rotation.
    if (glm::length(target - Position()) > 1e-6f) SetRotation(LookRotation(target - Position(), up));
}

// Multiplies axis by axis and ignores any turn between the levels: (2, 1, 1) above (3, 1, 1) gives
// (6, 1, 1) even if the child is turned.
Vec3 Node::WorldScale() const {
    return parent ? parent->WorldScale() * placement.scale : placement.scale;
}

const Mat4& Node::WorldMatrix() const {
    if (!matrixIsStale) return worldMatrix;
    Mat4 local = rotation == glm::identity<Quat>() ? Mat4(1) : glm::mat4_cast(rotation);
    // Scaling the columns makes a point be scaled first, then turned, then moved. WorldToLocal
    // undoes these in reverse.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= placement.scale[axis];
    local[3] = Vec4(LocalPosition(), 1);
    // Asking the parent brings the ancestors up to date first, so no fresh matrix is left below a
    // stale one. InvalidateMatrix relies on that when it stops early.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    matrixIsStale = false;
    ++transformRevision;
    return worldMatrix;
}

Vec3 Node::LocalToWorld(Vec3 point) const {
    return Vec3(WorldMatrix() * Vec4(point, 1));
}

// Undoes each level in turn: a matrix that is scaled to nothing has no inverse.
Vec3 Node::WorldToLocal(Vec3 point) const {
    const Vec3 offset = (parent ? parent->WorldToLocal(point) : point) - LocalPosition();
    const bool isTurned = rotation != glm::identity<Quat>();
    return DivideOrZero(isTurned ? glm::inverse(rotation) * offset : offset, placement.scale);
}

uint32_t Node::TransformRevision() const {
    // The count goes up when the matrix is rebuilt, not when it is invalidated, so a pending
    // change has to be worked out first. Several changes between two calls count as one.
    WorldMatrix();
    return transformRevision;
}

void Node::SetAnchoredPosition(Vec2 position) {
    Change(&Placement::anchoredPosition, Vec3(position, placement.anchoredPosition.z));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Placement changed = GetPlacement();
    changed.anchorMin = min;
    changed.anchorMax = max;
    SetPlacement(changed);
}

void Node::SetPivot(Vec2 pivot) {
    Change(&Placement::pivot, pivot);
}

void Node::SetSizeDelta(Vec2 delta) {
    Change(&Placement::sizeDelta, delta);
}

void Node::SetSize(Vec2 newSize) {
    const Vec2 parentSize = parent ? parent->size : Vec2(0);
    // The inverse of the sum in MeasureSubtree: to be 150 wide in a parent of 200 with anchors
    // from 0 to 1, the delta is -50.
    SetSizeDelta(newSize - parentSize * (placement.anchorMax - placement.anchorMin));
}

Vec2 Node::OffsetMin() const {
    return AnchoredPosition() - placement.sizeDelta * placement.pivot;
}

Vec2 Node::OffsetMax() const {
    return OffsetMin() + placement.sizeDelta;
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    Placement changed = GetPlacement();
    changed.sizeDelta = max - min;
    // Places the pivot so that OffsetMin() gives `min` back: from 10 to 50 with a pivot of 0.25,
    // the delta is 40 and the position 20, and 20 - 40 * 0.25 is 10.
    changed.anchoredPosition = Vec3(min + changed.sizeDelta * placement.pivot, placement.anchoredPosition.z);
    SetPlacement(changed);
}

std::array<Vec3, 4> Node::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](float x, float y) { return LocalToWorld(Vec3(rect.At({x, y}), 0)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

// The point in the parent's space from which the anchored position counts; between spread anchors
// the pivot picks it. In a parent of 200 by 100 with a centred pivot, anchors at (0, 1) give
// (-100, 50).
Vec2 Node::AnchorPoint() const {
    if (!parent) return Vec2(0);
    return parent->LocalRect().At(placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot);
}

void Node::MeasureSubtree(bool pivotMoved, std::vector<Component*>& resized) {
    const Vec2 parentSize = parent ? parent->size : Vec2(0);
    const Vec2 newSize = parentSize * (placement.anchorMax - placement.anchorMin) + placement.sizeDelta;
    // A moved pivot goes on even at the same size, because it shifts the rectangle in which the
    // children are anchored.
    if (newSize == size && !pivotMoved) return;
    size = newSize;
    TouchLayout();
    for (const auto& component : components) {
        if (component->isRunning) resized.push_back(component.get());
    }
    for (Node* child : children) {
        // The child's anchor point may have moved even where its own size stays the same.
        child->InvalidateMatrix();
        child->MeasureSubtree(false, resized);
    }
}

void Node::InvalidateMatrix() {
    // Below a stale node everything is stale already.
    if (matrixIsStale) return;
    matrixIsStale = true;
    for (Node* child : children) child->InvalidateMatrix();
}

} // namespace engine
