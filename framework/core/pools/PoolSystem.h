// Reusable copies of templates, so that play doesn't make and destroy nodes. Pools outlive scenes.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/OrderedMap.h"
#include "framework/core/pools/PoolSource.h"
#include "framework/core/singletons/SingletonMono.h"

namespace zelto {

class Pool;

class PoolSystem : public SingletonMono<PoolSystem> {
public:
    // How many copies are made at once when none is free.
    static constexpr int SizePreload = 5;

    // An active copy, still under the pool's container: the caller gives it a parent and a place. Empty for an empty
    // source.
    template <class T>
    static Ref<T> RequireObject(const Template<T>& source, int preloadCount = SizePreload) {
        return PartOf<T>(RequireCopy(source, preloadCount));
    }
    template <class T>
    static Ref<T> RequireObject(const Ref<T>& source, int preloadCount = SizePreload) {
        return PartOf<T>(RequireCopy(source, preloadCount));
    }

    // Names a source for the requests by key.
    static void SetObject(const std::string& key, const PoolSource& source);
    // A key that was never set is taken for a template's id.
    static Ref<Node> RequireObject(const std::string& key);
    static Ref<Node> RequireObjectFromResources(const std::string& path);

    static void ReturnObject(const NodeRef& returnedObject);

    // Destroys every copy of the source, those that are handed out too.
    static void ReleasePool(const PoolSource& source);
    // Destroys the free copies of every pool.
    static void Cleanup();

private:
    struct Loan {
        std::weak_ptr<Pool> pool;
        PoolSource source;
    };

    template <class T>
    static Ref<T> PartOf(const Ref<Node>& copy) {
        if constexpr (std::is_same_v<T, Node>) {
            return copy;
        } else {
            return copy ? copy->Get<T>() : nullptr;
        }
    }

    static Ref<Node> RequireCopy(const PoolSource& source, int preloadCount);
    std::shared_ptr<Pool> PoolOf(const PoolSource& source);
    void OnCreate() override;
    void ForgetDestroyedCopies();

    OrderedMap<PoolSource, std::shared_ptr<Pool>> pools;
    OrderedMap<PoolSource, Ref<Node>> containers;
    // By the life of each copy that is handed out.
    std::map<std::weak_ptr<const Object>, Loan, std::owner_less<>> loans;
};

} // namespace zelto
