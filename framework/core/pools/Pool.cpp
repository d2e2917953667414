/*
 * Moves copies between a free list and a list of those handed out. Take serves from the front of
 * the free list and TakeBack adds to its end, so copies are reused in turn. Reclaim runs when no
 * copy is free, or before the free ones are destroyed.
 */
#include "framework/core/pools/Pool.h"

#include "framework/core/collections/ListExt.h"

namespace zelto {
namespace {

void DropDestroyed(std::vector<Ref<Node>>& copies) {
    std::erase_if(copies, [](const Ref<Node>& copy) { return !copy; });
}

void DestroyAll(std::vector<Ref<Node>>& copies) {
    // The list is emptied before the first Destroy, so the loop walks a vector that nothing else
    // can change.
    for (const Ref<Node>& copy : std::exchange(copies, {})) {
        if (copy) copy->Destroy();
    }
}

} // namespace

void RunPoolHooks(Node& copy, void (Poolable::*hook)()) {
    for (const Ref<Component>& component : copy.GetAllInChildren<Component>(Search::IncludeInactive)) {
        if (auto* poolable = dynamic_cast<Poolable*>(component.Get())) (poolable->*hook)();
    }
}

Ref<Node> Pool::Take(int preloadCount) {
    DropDestroyed(freeObjects);
    if (freeObjects.empty()) Reclaim();
    // A count below one would leave nothing to hand out.
    if (freeObjects.empty()) Preload(std::max(preloadCount, 1));
    return requiredObjects.emplace_back(ListExt::Shift(freeObjects));
}

void Pool::TakeBack(const Ref<Node>& copy) {
    copy->SetActive(false);
    copy->SetParent(container);
    // A piece of UI has a rectangle, and stays where it was.
    if (copy->Size() == Vec2(0)) copy->SetLocalPosition(Vec3(0));
    std::erase(requiredObjects, copy);
    // A copy that is already free is neither listed twice nor told of a second release.
    if (ListExt::Contains(freeObjects, copy)) return;
    freeObjects.push_back(copy);
    RunPoolHooks(*copy, &Poolable::OnRelease);
}

void Pool::DestroyFreeCopies() {
    Reclaim();
    DestroyAll(freeObjects);
}

void Pool::DestroyAllCopies() {
    DestroyAll(freeObjects);
    DestroyAll(requiredObjects);
}

void Pool::Reclaim() {
    DropDestroyed(requiredObjects);
    // Walks a snapshot, because TakeBack erases from requiredObjects, which would invalidate both
    // the loop and the reference passed to it.
    for (const Ref<Node>& copy : std::vector(requiredObjects)) {
        if (!copy->IsActiveSelf()) TakeBack(copy);
    }
}

void Pool::Preload(int count) {
    container->SetPosition(Vec3(0));
    for (int i = 0; i < count; ++i) {
        const Ref<Node> copy = freeObjects.emplace_back(source.MakeInactiveCopy(container));
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalEulerAngles(Vec3(0));
    }
}

} // namespace zelto
