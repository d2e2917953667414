/*
 * Keeps reusable copies of effect templates, one pool for each named entry. On creation each entry
 * gets a holder node and its first copies; later a take pops a waiting copy or makes one, and a
 * return switches it off and queues it. Each pool has two lists: the copies that wait, and all the
 * copies it made that still live.
 */
#include "games/colourchain/fx/ObjectPool.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

namespace ZMR {

REGISTER_CLASS(ObjectPool);
REGISTER_CLASS(PooledObjectPool);

void PooledObject::Describe(Fields& f) {
    f.Required("Prefab", Prefab);
    f.Optional("InitialSize", InitialSize);
    f.Optional("Tint", Tint);
}

void VFX::Describe(Fields& f) {
    f.Required("Name", Name);
    f.Required("Pool", Pool);
}

void PooledObject::Initialize(const Ref<Node>& holder, const std::string& kind) {
    home = holder;
    name = kind;
    for (int i = 0; i < InitialSize; ++i) ReturnObject(Create());
}

Ref<Node> PooledObject::Create() {
    const Ref<Node> copy = Prefab.Instantiate(home, Activation::Inactive);
    copy->SetName(name);
    // The copy carries a plain pointer to this pool object, so the pool must stay at its address
    // while its copies live.
    copy->Add<PooledObjectPool>()->Pool = this;
    if (Tint.a > 0) {
        if (const Ref<Image> image = copy->Get<Image>()) image->SetColor(Tint);
    }
    // Destroyed copies read as empty and are dropped here, so the list does not grow with dead
    // entries.
    std::erase_if(copies, [](const Ref<Node>& c) { return !c; });
    copies.push_back(copy);
    return copy;
}

Ref<Node> PooledObject::GetObject(bool active) {
    Ref<Node> copy;
    // Waiting copies can have been destroyed meanwhile; empty entries are popped and skipped until
    // a live one turns up or the list runs out.
    while (!copy && !instances.empty()) {
        copy = instances.back();
        instances.pop_back();
    }
    if (!copy) copy = Create();
    copy->SetActive(active);
    return copy;
}

void PooledObject::ReturnObject(const Ref<Node>& copy) {
    if (!copy) return;
    copy->SetActive(false);
    // Without this search, a copy returned twice would wait twice and be handed to two takers at
    // once.
    if (std::find(instances.begin(), instances.end(), copy) == instances.end()) instances.push_back(copy);
}

void PooledObject::ReturnAll() {
    for (const Ref<Node>& copy : copies) {
        if (!copy) continue;
        // The tweens go first, so that none keeps moving or fading a copy that already waits for
        // its next use.
        Tween::Kill(copy);
        ReturnObject(copy);
    }
}

size_t PooledObject::Waiting() const {
    return static_cast<size_t>(
        std::count_if(instances.begin(), instances.end(), [](const Ref<Node>& c) { return bool(c); }));
}

size_t PooledObject::Made() const {
    return static_cast<size_t>(std::count_if(copies.begin(), copies.end(), [](const Ref<Node>& c) { return bool(c); }));
}

void ObjectPool::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("Effects", Effects);
}

void ObjectPool::OnCreate() {
    for (VFX& entry : Effects) {
        // Each kind keeps its copies under a holder of its own that covers the pool's rectangle, so that canvas
        // effects measure their stage from it.
        const Ref<Node> holder = Node::Create(entry.Name + "_pool", Ref<Node>(&GetNode()));
        holder->SetAnchors(Vec2(0), Vec2(1));
        holder->SetOffsets(Vec2(0), Vec2(0));
        entry.Pool.Initialize(holder, entry.Name);
    }
}

PooledObject* ObjectPool::GetVFXPool(const std::string& name) {
    for (VFX& entry : Effects) {
        // The pointer aims into `Effects`; adding or removing entries there can leave it dangling.
        if (entry.Name == name) return &entry.Pool;
    }
    return nullptr;
}

void ObjectPool::ReturnAll() {
    for (VFX& entry : Effects) entry.Pool.ReturnAll();
}

} // namespace ZMR
