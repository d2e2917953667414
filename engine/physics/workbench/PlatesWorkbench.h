// The workbench "Plates": a board of concave plates with holes, pinned by screws. A tap takes out the screw under it;
// a plate on two or more screws stands still, on one it swings, on none it falls off the screen.
#pragma once

#include <vector>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

inline namespace engine {

class PlatesWorkbench : public Component {
public:
    // How a plate hangs on its last screw: a hinge at the screw, or the screw's circle in its hole.
    enum class Hang { Hinge, Contact };

    struct Pose {
        Vec2 position{0};
        float rotation = 0;
        bool fallen = false;
    };

    static constexpr int FirstPlateLayer = 8;
    static constexpr int PlateLayers = 4;
    static constexpr int ScrewLayer = 12;

    // Takes the screw out; false when it is already out.
    bool Unscrew(int screw);
    int ScrewCount() const { return static_cast<int>(screws.size()); }
    bool HasScrew(int screw) const;
    int PlateCount() const { return static_cast<int>(plates.size()); }
    int PinsOf(int plate) const;
    const Ref<Node>& PlateNode(int plate) const { return plates.at(static_cast<size_t>(plate)).node; }
    const Ref<Node>& ScrewNode(int screw) const { return screws.at(static_cast<size_t>(screw)).node; }
    std::vector<Pose> Poses() const;
    // From the next fixed step on, takes out `count` screws drawn by `seed`, one every `stepsApart` steps.
    void Script(uint32_t seed, int count, int stepsApart);
    bool ScriptDone() const { return scriptLeft == 0; }
    // Fixed steps since it was made.
    int Steps() const { return steps; }

    void Describe(Fields& f) override;

    Hang hang = Hang::Contact;

private:
    struct Plate {
        Ref<Node> node;
        Ref<Rigidbody2D> body;
        std::vector<int> screws;
        bool fallen = false;
    };
    struct Screw {
        Ref<Node> node;
        int plate = -1;
        bool in = true;
    };

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void Build();
    void Pin(int plate);

    std::vector<Plate> plates;
    std::vector<Screw> screws;
    uint32_t scriptSeed = 0;
    int scriptLeft = 0;
    int scriptApart = 1;
    int scriptWait = 0;
    int steps = 0;
};

} // namespace engine
