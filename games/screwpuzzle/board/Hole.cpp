/*
 * Places a hole, tests whether plates block it, and reduces plate collisions to noticeable hits.
 * Fields are set before their event fires, so listeners read the new state. The covered test
 * stores nothing and queries the physics on each call.
 */
#include "games/screwpuzzle/board/Hole.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"
#include "games/screwpuzzle/board/Block.h"
#include "games/screwpuzzle/board/StageBoard.h"

namespace HZ {

REGISTER_CLASS(Hole);
REGISTER_CLASS(Screw);
REGISTER_CLASS(Block);
REGISTER_CLASS(BlockHole);

void Hole::Init(Vec2 localPos, float localRotation, bool needUnlockByAds) {
    GetNode().SetLocalPosition(Vec3(localPos, 0));
    GetNode().SetLocalEulerAngles(Vec3(0, 0, localRotation));
    // Set directly, so the lock-changed event stays silent here; listeners learn the starting lock
    // from OnInitEvent.
    isLockedByAds = needUnlockByAds;
    OnInitEvent();
}

void Hole::SetIsLockedByAds(bool on) {
    isLockedByAds = on;
    OnIsLockedByAdsChangedEvent(on);
}

bool Hole::IsCoveredByBlocks() const {
    const Vec2 c = Vec2(GetNode().Position()) + hitbox->Offset();
    const float r = checkRadius * GetNode().WorldScale().x;
    if (!Physics2D::OverlapCircleAll(c, r, StageBoard::AllBlockLayers()).empty()) return true;
    for (const Ref<Collider2D>& found :
         Physics2D::OverlapCircleAll(c, r, LayerMask::Only(StageBoard::BlockHoleLayer))) {
        const auto* rim = dynamic_cast<const CircleCollider2D*>(found.Get());
        if (!rim) continue;
        // Absolute, so a mirrored plate keeps a positive radius: scale (-2, 1) and radius 0.5 give
        // 1.0 by the larger axis.
        const Vec3 scale = glm::abs(rim->GetNode().WorldScale());
        const Bounds bounds = rim->WorldBounds();
        const Vec2 m = Vec2((bounds.min + bounds.max) * 0.5f);
        if (RimCrossesCircle(c, r, m, rim->Radius() * std::max(scale.x, scale.y))) return true;
    }
    return false;
}

std::array<Vec2, 2> Hole::GetRect() const {
    const Bounds bounds = hitbox->WorldBounds();
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

void Block::OnCollisionEnter2D(const Collision2D&) {
    if (!body) return;
    const Vec2 velocity = body->Velocity();
    // The dot product is squared speed: (0.8, 0.7) gives 1.13 and counts as a hit. Fast spin alone
    // also suffices, in either direction.
    if (std::abs(body->AngularVelocity()) > 5 || glm::dot(velocity, velocity) > 1) OnBlockHitAction();
}

std::array<Vec2, 2> Block::GetWorldSpriteRect() const {
    const Bounds bounds = hitbox->WorldBounds();
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

} // namespace HZ
