// The workbench "Pile": tiles poured from a spout into a bowl of tilted walls, which settle and are then tapped away
// one by one. A tap takes a tile only where no UI covers it. It reports how long the pile took to come to rest after
// the pour, and the most kinetic energy that it had since.
#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvent.h"

inline namespace engine {

class Label;
class Node;
class Rigidbody3D;

class PileWorkbench : public Component {
public:
    // Unset before the pile has come to rest.
    std::optional<float> SettleSeconds() const { return settleSeconds; }
    // Of every tile still in the bowl, now.
    float KineticEnergy() const;
    // The most that the pile has had since it came to rest, up to the first tap.
    float RestingEnergyPeak() const { return restingPeak; }
    const std::vector<Ref<Node>>& Tiles() const { return tiles; }
    int Taken() const { return taken; }
    // Lifts the tile out of the pile and away; the rest settle again.
    void Take(Node& tile);
    // Dims the pile under the cover and shows the tile in the middle of the screen above it, through the highlight
    // camera, which draws only its layer; again, puts it back.
    void ToggleHighlight();
    bool IsHighlighted() const { return highlighted != nullptr; }

    void Describe(Fields& f) override;

    int count = 150;
    std::vector<Sprite> faces;
    Vec3 tileSize{0.72f, 0.3f, 0.94f};
    float tileRounding = 0.07f;
    Color tileColor{0.96f, 0.93f, 0.85f, 1};
    // Tiles drop from points drawn over a rectangle about the spout, `spread` across in x and z each way.
    Vec3 spout{0, 3.5f, 0};
    Vec2 spread{2.2f, 3.2f};
    // The energy below which the pile counts as resting, in joules for tiles of one kilogram.
    float restingEnergy = 0.01f;
    // Where the pile says how it stands.
    Ref<Label> status;
    Ref<Node> highlightCamera;
    Ref<Node> cover;
    int highlightLayer = 20;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void Release(Node& tile);
    void Report();

    std::vector<Ref<Node>> tiles;
    // The tiles' bodies in the same order, which every step reads.
    std::vector<Ref<Rigidbody3D>> bodies;
    std::vector<float> releaseTimes;
    std::size_t released = 0;
    float pourTime = 0;
    float lastRelease = 0;
    std::optional<float> settleSeconds;
    float quietSince = -1;
    float restingPeak = 0;
    int taken = 0;
    Ref<Node> highlighted;
    std::string shown;
};

// A tile of the pile: pressed, it shows its outline; clicked, the workbench takes it.
class PileTile : public Component, public PressHandler {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

    Ref<PileWorkbench> workbench;

private:
    void SetOutline(bool on);

    Tween outlineTween;
};

} // namespace engine
