// A plate and the holes through it. The plate's body is dynamic on one screw or none and kinematic on two or more;
// each hole is a rim circle on the block-hole layer that the covered test and the screws' search find.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "games/screwpuzzle/rules/PlateRules.h"

namespace HZ {

class BlockHole : public Component {
public:
    Ref<CircleCollider2D> rim;
    // In the plate's frame.
    Vec2 local{0};
    // The board's list index of the screw pinning it, -1 for none.
    int screw = -1;
    // Its plate's block layer.
    int layer = 0;

    Event<> OnInit;
    Event<> OnStageStartedAction;
};

class Block : public Component, public ContactListener2D {
public:
    Ref<Rigidbody2D> body;
    Ref<PolygonCollider2D> hitbox;
    int layer = 0;
    std::vector<Ref<BlockHole>> holes;
    // Into holes, in pin order.
    std::vector<int> pinned;
    SwingTracker tracker;
    float initAngularDamping = 0.3f;
    int swingReadyAt = 0;
    bool isSliding = false;
    float slidingDirection = 1;
    bool fallen = false;

    // The world bounds of its outline: the lowest corner, then the highest.
    std::array<Vec2, 2> GetWorldSpriteRect() const;

    Event<> OnInitAction;
    Event<> OnStageStartedAction;
    Event<> OnBlockFalloutAction;
    // The pose it had before the undo put it back: world position, angle.
    Event<Vec2, float> OnSetUndoEvent;
    Event<> OnAffectByBoosterEvent;
    // It met something while turning or moving fast: the board's hit sound.
    Event<> OnBlockHitAction;

private:
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

} // namespace HZ
