// The mode's effect pools. Each entry names one kind of effect and keeps its inactive copies, made before play so
// that a burst of pops makes no nodes; a pool grows when every copy is out. A copy is handed out active and comes back
// inactive, once; one that someone destroyed is replaced on the next take.
//
// Whatever keeps a copy past the frame (a tween, a routine, a delayed call) holds it by `Ref`, which reads empty once
// the copy is gone, so a copy destroyed with its pool is never returned to it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace ZMR {

class PooledObject {
public:
    void Describe(Fields& f);

    Template<> Prefab;
    int InitialSize = 0;
    // The colour given to a copy's picture as it is made, for kinds that share one template (the splash of each
    // pawn colour). Clear leaves the template's own.
    Color Tint{0, 0, 0, 0};

    // Makes `InitialSize` inactive copies under `home`, which holds every copy of this kind.
    void Initialize(const Ref<Node>& home, const std::string& name);
    // A waiting copy, last returned first, or a new one when none waits.
    Ref<Node> GetObject(bool active);
    // Switches the copy off and keeps it for the next take; a copy that already waits is kept once.
    void ReturnObject(const Ref<Node>& copy);
    // Every copy still out comes back.
    void ReturnAll();

    const Ref<Node>& Home() const { return home; }
    size_t Waiting() const;
    size_t Made() const;

private:
    Ref<Node> Create();

    Ref<Node> home;
    std::string name;
    std::vector<Ref<Node>> instances;
    std::vector<Ref<Node>> copies;
};

struct VFX {
    void Describe(Fields& f);

    std::string Name;
    PooledObject Pool;
};

class ObjectPool : public Component {
public:
    void Describe(Fields& f) override;

    // The pool of the first entry of that name, or none.
    PooledObject* GetVFXPool(const std::string& name);
    // Every copy of every entry back in its pool, its tweens stopped.
    void ReturnAll();

    std::vector<VFX> Effects;

private:
    void OnCreate() override;
};

// On every copy: the pool that made it.
class PooledObjectPool : public Component {
public:
    PooledObject* Pool = nullptr;
};

} // namespace ZMR
