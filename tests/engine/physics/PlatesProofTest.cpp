#include "engine/physics/ConvexPieces2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/Plates.h"
#include "tests/support/Harness.h"

namespace {

using Pose = PlatesWorkbench::Pose;

// Points well inside a plate, in the world: each corner of its convex pieces pulled towards the piece's centre until it
// lies `margin` inside both edges at that corner, well past the skin that Box2D keeps about a polygon.
std::vector<Vec2> InnerPoints(const Node& plate, float margin) {
    const Ref<PolygonCollider2D> collider = plate.Get<PolygonCollider2D>();
    std::vector<Path2D> paths;
    for (int i = 0; i < collider->PathCount(); ++i) paths.push_back(collider->GetPath(i));
    const auto fromLine = [](Vec2 point, Vec2 a, Vec2 b) {
        const Vec2 along = glm::normalize(b - a);
        return std::abs(along.x * (point.y - a.y) - along.y * (point.x - a.x));
    };
    std::vector<Vec2> points;
    for (const Path2D& piece : SplitConvex(paths)) {
        Vec2 centre(0);
        for (const Vec2& corner : piece) centre += corner;
        centre /= static_cast<float>(piece.size());
        for (size_t i = 0; i < piece.size(); ++i) {
            const Vec2 corner = piece[i];
            const Vec2 before = piece[(i + piece.size() - 1) % piece.size()];
            const Vec2 after = piece[(i + 1) % piece.size()];
            // Moving the corner a share t of the way to the centre takes it t times the centre's distance off each
            // edge through the corner.
            const float t = margin / std::min(fromLine(centre, before, corner), fromLine(centre, corner, after));
            if (t >= 1) continue;
            points.emplace_back(plate.LocalToWorld(Vec3(corner + t * (centre - corner) + collider->Offset(), 0)));
        }
    }
    return points;
}

bool Meet(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Screws come out at random, many times over fresh boards: no plate goes through a screw or leaves the sides, and
// two plates that meet never pass into each other, and every plate whose screws are all out falls off the bottom.
TEST(Plates, AThousandRandomUnscrewsLetNothingThrough) {
    int unscrewed = 0;
    // Inner points that came within another plate's bounds, so that the check has something to see.
    int near = 0;
    for (uint32_t seed = 1; unscrewed < 1000; ++seed) {
        const Ref<PlatesWorkbench> board = Board(PlatesWorkbench::Hang::Contact);
        board->Script(seed * 7919, board->ScrewCount(), 6);
        unscrewed += board->ScrewCount();
        for (int frame = 0; frame < 60 * 9; ++frame) {
            RunFrames();
            for (int p = 0; p < board->PlateCount(); ++p) {
                const Ref<Node>& plate = board->PlateNode(p);
                if (!plate->IsActive()) continue;
                const Bounds bounds = plate->Get<PolygonCollider2D>()->WorldBounds();
                // A falling plate that glances off a screw may leave past a side while it drops, but one that flies
                // far out, or above the screen's top, has left the world.
                ASSERT_GT(bounds.min.x, -20) << "seed " << seed << " plate " << p;
                ASSERT_LT(bounds.max.x, 20) << "seed " << seed << " plate " << p;
                ASSERT_LT(bounds.max.y, 9.6f) << "seed " << seed << " plate " << p;
                for (int s = 0; s < board->ScrewCount(); ++s) {
                    if (!board->HasScrew(s)) continue;
                    ASSERT_FALSE(plate->Get<PolygonCollider2D>()->OverlapPoint(Vec2(board->ScrewNode(s)->Position())))
                        << "seed " << seed << " plate " << p << " screw " << s << " frame " << frame;
                }
            }
            for (int p = 0; p < board->PlateCount(); ++p) {
                const Ref<Node>& plate = board->PlateNode(p);
                if (!plate->IsActive()) continue;
                const Bounds bounds = plate->Get<PolygonCollider2D>()->WorldBounds();
                std::vector<Vec2> inner;
                for (int q = 0; q < board->PlateCount(); ++q) {
                    const Ref<Node>& other = board->PlateNode(q);
                    if (q == p || !other->IsActive()) continue;
                    // Plates of one layer are the ones that must meet, whatever the matrix says.
                    if (other->Layer() != plate->Layer() && !PhysicsLayers::Collide(other->Layer(), plate->Layer()))
                        continue;
                    const Ref<PolygonCollider2D> collider = other->Get<PolygonCollider2D>();
                    const Bounds otherBounds = collider->WorldBounds();
                    if (!Meet(bounds, otherBounds)) continue;
                    if (inner.empty()) inner = InnerPoints(*plate, 0.05f);
                    for (const Vec2& point : inner) {
                        if (point.x < otherBounds.min.x || point.x > otherBounds.max.x || point.y < otherBounds.min.y ||
                            point.y > otherBounds.max.y)
                            continue;
                        ++near;
                        ASSERT_FALSE(collider->OverlapPoint(point))
                            << "seed " << seed << " plate " << p << " in plate " << q << " frame " << frame;
                    }
                }
            }
        }
        for (const Pose& pose : board->Poses()) EXPECT_TRUE(pose.fallen) << "seed " << seed;
        board->GetNode().Destroy();
        RunFrames();
    }
    EXPECT_GT(near, 1000);
}

} // namespace
