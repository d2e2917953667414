// The level bot on the real pile: the level's objects are poured as bodies into the basket and settle, and the bot
// taps only objects that a ray from the camera above reaches first; after each tap the pile settles again. The tray
// rules, the pace and the safe choice are those of LevelBot.
#pragma once

#include <vector>

#include <fmt/format.h>

#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/scene/Node.h"
#include "tools/tilematch/LevelBot.h"

namespace Match3::PileBot {

// The basket and the objects in world units, seen from the camera straight above.
struct PileShape {
    Vec3 camera{0, 24, 0};
    Vec3 floor{11, 0.5f, 15};
    float wallTilt = 20;
    Vec3 object{0.72f, 0.3f, 0.94f};
    Vec3 spout{0, 3.5f, 0};
    Vec2 spread{4.2f, 6.2f};
    // The sphere that the selection casts along its ray.
    float castRadius = 0.1f;
    float settleAfterTap = 0.25f;
};

struct Result {
    bool won = false;
    int taps = 0;
    float seconds = 0;
    // Taps where some object was left but none that the ray reached was safe.
    bool stuck = false;
};

inline Ref<Node> Wall(const Ref<Node>& parent, Vec3 at, Vec3 size, Vec3 angles) {
    const Ref<Node> wall = Node::Create("Wall", parent);
    wall->SetPosition(at);
    wall->SetLocalEulerAngles(angles);
    const Ref<BoxCollider3D> collider = wall->Add<BoxCollider3D>();
    collider->size = size;
    collider->friction = 1;
    collider->OnFieldsChanged();
    return wall;
}

inline void Settle(float most, std::span<const Ref<Node>> objects) {
    for (float t = 0; t < most; t += 0.02f) {
        PhysicsWorld3D::Step(0.02f);
        float energy = 0;
        for (const Ref<Node>& object : objects) {
            if (object->IsActive()) energy += object->Get<Rigidbody3D>()->KineticEnergy();
        }
        if (t >= 0.04f && energy < 0.01f) return;
    }
}

// Whether a ray from the camera through its middle, or through a point towards one of its corners, meets it first:
// a finger may touch any part of it that shows.
inline bool Reached(Node& object, const PileShape& shape) {
    const Quat turn = object.Rotation();
    const Vec3 half = shape.object * 0.35f;
    const Vec3 points[] = {
        {0, 0, 0}, {half.x, 0, half.z}, {-half.x, 0, half.z}, {half.x, 0, -half.z}, {-half.x, 0, -half.z}};
    for (const Vec3& point : points) {
        const Vec3 target = object.Position() + turn * point;
        const Ray ray{shape.camera, glm::normalize(target - shape.camera)};
        const std::optional<RaycastHit3D> hit = PhysicsWorld3D::SphereCast(ray, shape.castRadius, 100);
        if (hit && &hit->collider->GetNode() == &object) return true;
    }
    return false;
}

inline Result Play(const BaseLevelConfig& level, std::span<const int> pool, int matchAmount, uint64_t seed,
                   const PileShape& shape = {}, int playableSlots = LevelBot::kPlayableSlots) {
    RandomStream random(seed);
    const std::vector<DetailTile> details = level.Tiles();
    const std::vector<int> tiles = DrawDetailTiles(details, pool);
    const Ref<Node> root = Node::Create("Pile");
    const Vec3 f = shape.floor;
    Wall(root, {0, -f.y / 2, 0}, f, {0, 0, 0});
    Wall(root, {-f.x / 2 - 0.6f, 1.1f, 0}, {0.4f, 2.6f, f.z + 0.8f}, {0, 0, shape.wallTilt});
    Wall(root, {f.x / 2 + 0.6f, 1.1f, 0}, {0.4f, 2.6f, f.z + 0.8f}, {0, 0, -shape.wallTilt});
    Wall(root, {0, 1.1f, f.z / 2 + 0.6f}, {f.x + 1.8f, 2.6f, 0.4f}, {shape.wallTilt, 0, 0});
    Wall(root, {0, 1.1f, -f.z / 2 - 0.6f}, {f.x + 1.8f, 2.6f, 0.4f}, {-shape.wallTilt, 0, 0});
    std::vector<Ref<Node>> objects;
    std::vector<int> tileOf;
    for (size_t d = 0; d < details.size(); ++d) {
        if (tiles[d] < 0) return {};
        for (int i = 0; i < details[d].amount; ++i) {
            const Ref<Node> object = Node::Create(fmt::format("{}_{}", tiles[d], i), root);
            const Ref<BoxCollider3D> collider = object->Add<BoxCollider3D>();
            collider->size = shape.object;
            collider->friction = 1;
            collider->OnFieldsChanged();
            const Ref<Rigidbody3D> body = object->Add<Rigidbody3D>();
            body->angularDrag = 0.9f;
            body->SetKinematic(true);
            collider->SetEnabled(false);
            objects.push_back(object);
            tileOf.push_back(tiles[d]);
        }
    }
    // The pour: in a shuffled order, one object at a time over T = n x 0.02 + 0.5 seconds.
    std::vector<size_t> order(objects.size());
    std::iota(order.begin(), order.end(), size_t{0});
    random.Shuffle(order);
    const float pour = PourDuration(static_cast<int>(objects.size()));
    const float gap = pour / static_cast<float>(std::max<size_t>(objects.size(), 1));
    for (const size_t i : order) {
        const Vec2 aside(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        const Ref<Node>& object = objects[i];
        object->SetPosition(shape.spout + Vec3(aside.x * shape.spread.x, 0, aside.y * shape.spread.y));
        object->SetLocalEulerAngles({random.Range(-15.0f, 15.0f), random.Range(0.0f, 360.0f), 0});
        object->Get<BoxCollider3D>()->SetEnabled(true);
        const Ref<Rigidbody3D> body = object->Get<Rigidbody3D>();
        body->SetKinematic(false);
        body->AddForce(Vec3(aside.x, -3, aside.y), ForceMode3D::VelocityChange);
        for (float t = 0; t < gap; t += 0.02f) PhysicsWorld3D::Step(0.02f);
    }
    Settle(4, objects);

    TrayModel tray(matchAmount);
    Result result;
    std::vector<bool> onPile(objects.size(), true);
    int left = static_cast<int>(objects.size());
    while (left > 0) {
        int kinds = 0;
        std::vector<int> seen;
        std::vector<size_t> reached;
        std::vector<int> reachedTiles;
        for (size_t i = 0; i < objects.size(); ++i) {
            if (!onPile[i]) continue;
            if (std::ranges::find(seen, tileOf[i]) == seen.end()) seen.push_back(tileOf[i]), ++kinds;
            if (!Reached(*objects[i], shape)) continue;
            reached.push_back(i);
            reachedTiles.push_back(tileOf[i]);
        }
        const std::optional<size_t> choice =
            LevelBot::ChooseTap(reachedTiles, tray, matchAmount, random, playableSlots);
        if (!choice) {
            result.stuck = true;
            break;
        }
        const size_t pick = reached[*choice];
        result.seconds += random.Range(0.7f, 1.3f) + 0.02f * static_cast<float>(kinds);
        ++result.taps;
        const TrayInsert insert = tray.Insert(static_cast<int>(pick), tileOf[pick], playableSlots);
        onPile[pick] = false;
        --left;
        objects[pick]->Get<BoxCollider3D>()->SetEnabled(false);
        objects[pick]->Get<Rigidbody3D>()->SetKinematic(true);
        objects[pick]->SetActive(false);
        // What leaned on it comes down.
        const Vec3 gone = objects[pick]->Position();
        for (size_t i = 0; i < objects.size(); ++i) {
            if (onPile[i] && glm::length(objects[i]->Position() - gone) < 1.5f)
                objects[i]->Get<Rigidbody3D>()->WakeUp();
        }
        if (!insert.triple.empty()) tray.SettleSlots();
        if (insert.full) break;
        Settle(shape.settleAfterTap, objects);
    }
    result.won = left == 0 && tray.Count() == 0 && result.seconds <= level.levelTime;
    root->SetActive(false);
    root->Destroy();
    return result;
}

} // namespace Match3::PileBot
