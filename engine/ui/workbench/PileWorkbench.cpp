/*
 * Pours a pile of tiles, measures how long it takes to come to rest, and then lets the player take
 * tiles out by clicking. OnStart builds the tiles, parked and without physics, along with a
 * schedule that OnFixedUpdate works through. Once the last tile is out, the pile's kinetic energy
 * decides when it has settled, and settleSeconds is set once and stays. That value unlocks Take
 * and the outline in PileTile, which passes clicks on to its workbench. Report writes the current
 * stage to the status label.
 */
#include "engine/ui/workbench/PileWorkbench.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/motion/Tween.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Screen.h"
#include "engine/render/meshes/Mesh3D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

inline namespace engine {

REGISTER_CLASS(PileWorkbench);
REGISTER_CLASS(PileTile);

namespace {

// The quiet that counts as rest must last this long.
constexpr float QuietSeconds = 0.2f;
constexpr float OutlineWidth = 6;
constexpr float OutlineSeconds = 0.12f;

} // namespace

void PileWorkbench::OnStart() {
    const std::shared_ptr<Mesh3D> mesh = Mesh3D::RoundedBox(tileSize, tileRounding, 1);
    // As the games pour: one tile every (n × 0.02 + 0.5) / n seconds.
    const float pourSeconds = static_cast<float>(count) * 0.02f + 0.5f;
    // The draws share one stream, so adding or moving one changes the angles, the shuffle and the
    // drop points that come after it.
    RandomStream& random = Random::Rules();
    for (int i = 0; i < count; ++i) {
        const Ref<Node> tile = Node::Create(fmt::format("Tile{}", i), &GetNode());
        const Ref<MeshRenderer> renderer = tile->Add<MeshRenderer>();
        renderer->SetMesh(mesh);
        renderer->SetColor(tileColor);
        // Faces are dealt in turn: with three of them, tile 4 gets face 1. The check also avoids a
        // remainder by zero.
        if (!faces.empty()) renderer->SetFace(faces[static_cast<std::size_t>(i) % faces.size()]);
        renderer->SetFloat("_FaceScale", 0.88f);
        tile->Add<Outline>()->SetEnabled(false);
        const Ref<BoxCollider3D> collider = tile->Add<BoxCollider3D>();
        collider->size = tileSize;
        collider->friction = 1;
        // With the collider off and the body kinematic, a tile waits above the spout without
        // falling or colliding until Release.
        collider->SetEnabled(false);
        const Ref<Rigidbody3D> body = tile->Add<Rigidbody3D>();
        body->SetKinematic(true);
        body->angularDrag = 0.9f;
        tile->Add<PileTile>()->workbench = this;
        tile->SetPosition(spout + Vec3(0, 20, 0));
        tile->SetLocalEulerAngles({random.Range(-15.0f, 15.0f), random.Range(0.0f, 360.0f), 0});
        tiles.push_back(tile);
        // With 100 tiles the pour lasts 2.5 seconds, and entry 50 is due at 1.25.
        releaseTimes.push_back(pourSeconds * static_cast<float>(i) / static_cast<float>(count));
    }
    // Shuffles only the tiles. The release times belong to places in the order, and must stay
    // ascending for the loop in OnFixedUpdate.
    random.Shuffle(tiles);
    for (const Ref<Node>& tile : tiles) bodies.push_back(tile->Get<Rigidbody3D>());
    Report();
}

void PileWorkbench::Release(Node& tile) {
    RandomStream& random = Random::Rules();
    // Used for both the place and the push, so a tile dropped off centre also drifts outwards.
    const Vec2 aside = Vec2(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
    tile.SetPosition(spout + Vec3(aside.x * spread.x, 0, aside.y * spread.y));
    tile.Get<BoxCollider3D>()->SetEnabled(true);
    const Ref<Rigidbody3D> body = tile.Get<Rigidbody3D>();
    body->SetKinematic(false);
    // A velocity change ignores mass, so heavier tiles start just as fast.
    body->AddForce(Vec3(aside.x, -3, aside.y), ForceMode3D::VelocityChange);
}

void PileWorkbench::OnFixedUpdate() {
    pourTime += Time::FixedDelta;
    // Several tiles can fall due in one step. One that no longer exists is skipped but still
    // counted, or the pour would not end.
    while (released < tiles.size() && releaseTimes[released] <= pourTime) {
        if (tiles[released]) Release(*tiles[released]);
        lastRelease = pourTime;
        ++released;
    }
    // Nothing is measured while tiles are still to come, and the text from OnStart still holds.
    if (released < tiles.size()) return;

    const float energy = KineticEnergy();
    if (!settleSeconds) {
        // A quietSince of -1 means that the pile is moving, and any burst of energy restarts the
        // wait.
        if (energy >= restingEnergy) {
            quietSince = -1;
        } else if (quietSince < 0) {
            quietSince = pourTime;
        } else if (pourTime - quietSince >= QuietSeconds) {
            // Counts to the start of the quiet, not the end of the wait: last release at 2.5,
            // quiet from 4.0 and confirmed at 4.2 gives 1.5 seconds.
            settleSeconds = quietSince - lastRelease;
        }
    } else if (taken == 0) {
        // The peak stops at the first tile taken, because Take wakes the others and their movement
        // is no longer that of a resting pile.
        restingPeak = std::max(restingPeak, energy);
    }
    Report();
}

float PileWorkbench::KineticEnergy() const {
    float energy = 0;
    for (const Ref<Rigidbody3D>& body : bodies) {
        if (body && body->GetNode().IsActive()) energy += body->KineticEnergy();
    }
    return energy;
}

void PileWorkbench::Take(Node& tile) {
    const Ref<Rigidbody3D> body = tile.Get<Rigidbody3D>();
    // A kinematic body has been taken already, so a second click doesn't count twice. Nothing can
    // be taken before the pile has settled.
    if (!body || body->IsKinematic() || !settleSeconds) return;
    ++taken;
    tile.Get<BoxCollider3D>()->SetEnabled(false);
    body->SetKinematic(true);
    tile.Get<Outline>()->SetEnabled(false);
    // Everything that leaned on it comes down.
    for (const Ref<Rigidbody3D>& other : bodies) {
        if (other && other != body) other->WakeUp();
    }
    // The tile rises, shrinks to nothing and is then deactivated, which also drops it from the sum
    // in KineticEnergy.
    const Ref<Node> lifted = &tile;
    Tween::Move(lifted, tile.Position() + Vec3(0, 4, 0), 0.35f)
        .Ease(Ease::OutCubic)
        .Then(Tween::Scale(lifted, 0.0f, 0.2f).Ease(Ease::InBack))
        .ThenCall(lifted, [lifted] { lifted->SetActive(false); });
    Report();
}

void PileWorkbench::ToggleHighlight() {
    if (highlighted) {
        highlighted->SetLayer(0);
        highlighted = nullptr;
    } else if (const Ref<Camera> camera = Camera::Main()) {
        // Aims through the middle of the screen. If what the ray hits isn't a tile, nothing is
        // highlighted, and the lines at the end switch the camera and cover off.
        const Ray ray = camera->ScreenPointToRay(Screen::Size() / 2.0f);
        if (const std::optional<RaycastHit3D> hit = PhysicsWorld3D::Raycast(ray, camera->farPlane, camera->layers)) {
            if (hit->collider->GetNode().Get<PileTile>()) {
                highlighted = &hit->collider->GetNode();
                highlighted->SetLayer(highlightLayer);
            }
        }
    }
    if (highlightCamera) highlightCamera->SetActive(highlighted != nullptr);
    if (cover) cover->SetActive(highlighted != nullptr);
}

// Laying a text out costs more than a step of the pile, so it changes only with what it says.
void PileWorkbench::Report() {
    if (!status) return;
    std::string text;
    if (released < tiles.size())
        text = "Pouring";
    else if (!settleSeconds)
        text = "Settling";
    else
        text =
            fmt::format("Settled in {:.2f} s\nresting energy {:.6f} J\ntaken {}", *settleSeconds, restingPeak, taken);
    // `shown` remembers the last text, so equal text leaves the label untouched.
    if (text != shown) status->SetText(shown = std::move(text));
}

void PileWorkbench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("count", count);
    f.Optional("faces", faces);
    f.Optional("tileSize", tileSize);
    f.Optional("tileRounding", tileRounding);
    f.Optional("tileColor", tileColor);
    f.Optional("spout", spout);
    f.Optional("spread", spread);
    f.Optional("restingEnergy", restingEnergy);
    f.Optional("status", status);
    f.Optional("highlightCamera", highlightCamera);
    f.Optional("cover", cover);
    f.Optional("highlightLayer", highlightLayer);
    f.Action("ToggleHighlight", &PileWorkbench::ToggleHighlight);
}

void PileTile::SetOutline(bool on) {
    const Ref<Outline> outline = GetNode().Get<Outline>();
    if (!outline) return;
    // Without this, a fade-out still running could disable the outline just after a new press had
    // shown it.
    outlineTween.Kill();
    // Needed for fading out as well, since the outline must stay enabled until its width reaches
    // 0.
    outline->SetEnabled(true);
    outlineTween = Tween::Float(outline, outline->width, on ? OutlineWidth : 0, OutlineSeconds, [outline](float width) {
                       outline->width = width;
                   }).ThenCall(outline, [outline, on] {
        if (!on) outline->SetEnabled(false);
    });
}

void PileTile::OnPointerDown(PointerEvent& event) {
    // Lights up only once tiles can be taken, the same condition that Take checks.
    if (workbench && workbench->SettleSeconds()) SetOutline(true);
}

void PileTile::OnPointerUp(PointerEvent& event) {
    // Unconditional, so an outline can't outlast the press.
    SetOutline(false);
}

void PileTile::OnPointerClick(PointerEvent& event) {
    if (workbench) workbench->Take(GetNode());
}

} // namespace engine
