// The copies of one source: those that wait under its container, and those that are handed out.
#pragma once

#include <vector>

#include "framework/core/pools/PoolSource.h"
#include "framework/core/pools/Poolable.h"

namespace zelto {

// Calls a hook on every Poolable component of the copy and of those below it.
void RunPoolHooks(Node& copy, void (Poolable::*hook)());

class Pool {
public:
    Pool(PoolSource source, Ref<Node> container) : source(std::move(source)), container(std::move(container)) {}

    // The copy that has waited longest, still inactive. Throws when none is free and `preloadCount` is below 1.
    Ref<Node> Take(int preloadCount);
    void TakeBack(const Ref<Node>& copy);

    void DestroyFreeCopies();
    void DestroyAllCopies();

private:
    // Forgets the copies that their holders destroyed, and takes back those that they only switched off.
    void Reclaim();
    void Preload(int count);

    PoolSource source;
    Ref<Node> container;
    std::vector<Ref<Node>> freeObjects;
    std::vector<Ref<Node>> requiredObjects;
};

} // namespace zelto
