#include "framework/core/pools/PoolSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scenes.h"
#include "framework/core/collections/DictionaryExt.h"
#include "framework/core/pools/Pool.h"

namespace zelto {
namespace {

// An empty source marks a path that failed to load, which isn't tried again.
OrderedMap<std::string, PoolSource> cachedObjects;

PoolSource LoadSource(const std::string& path) {
    if (Blueprint::FindTemplate(path)) return Template<>{path};
    Log::Error(R"(DefaultPool failed to load "{}" . Make sure it's in a "Resources" folder.)", path);
    return {};
}

} // namespace

REGISTER_CLASS(PoolSystem);

void PoolSystem::SetObject(const std::string& key, const PoolSource& source) {
    cachedObjects[key] = source;
}

Ref<Node> PoolSystem::RequireObject(const std::string& key) {
    const bool isKnown = cachedObjects.Contains(key);
    const Ref<Node> copy = RequireObjectFromResources(key);
    if (!copy && !isKnown) Log::Error("Call SetObject first to make pool for key '{}'", key);
    return copy;
}

Ref<Node> PoolSystem::RequireObjectFromResources(const std::string& path) {
    return RequireCopy(DictionaryExt::GetOrCreate(cachedObjects, path, LoadSource), SizePreload);
}

Ref<Node> PoolSystem::RequireCopy(const PoolSource& source, int preloadCount) {
    const Ref<PoolSystem> system = source ? Ins() : nullptr;
    if (!system) return nullptr;

    const std::shared_ptr<Pool> pool = system->PoolOf(source);
    const Ref<Node> copy = pool->Take(preloadCount);
    // Recorded first, since a copy may hand itself back as it is switched on.
    system->loans[copy.Life()] = {pool, source};
    copy->SetActive(true);
    if (copy) RunPoolHooks(*copy, &Poolable::OnReuse);
    return copy;
}

void PoolSystem::ReturnObject(const NodeRef& returnedObject) {
    const Ref<PoolSystem> system = Ins();
    if (!system || !returnedObject) return;

    const auto loan = system->loans.extract(returnedObject.Life());
    if (!loan) {
        Log::Warning("PoolSystem: {} does not exist in Prefab Object Maps", returnedObject->Name());
    } else if (const std::shared_ptr<Pool> pool = loan.mapped().pool.lock()) {
        pool->TakeBack(returnedObject);
    } else {
        Log::Info("Object with Id: {} does not have pool", loan.mapped().source.Id());
    }
}

void PoolSystem::ReleasePool(const PoolSource& source) {
    const Ref<PoolSystem> system = Ins();
    const std::shared_ptr<Pool> pool = system ? system->pools.GetOr(source) : nullptr;
    if (!pool) return;
    pool->DestroyAllCopies();
    system->pools.Remove(source);
    // The container goes too: a source of the moment, such as a popup's own pattern, would leave one for each popup.
    if (const Ref<Node> container = system->containers.GetOr(source)) container->Destroy();
    system->containers.Remove(source);
    // So do the loans of copies destroyed by earlier releases; those of this one's copies stay until they are gone.
    system->ForgetDestroyedCopies();
}

void PoolSystem::Cleanup() {
    const Ref<PoolSystem> system = Ins();
    if (!system) return;
    for (const auto& [source, pool] : system->pools) pool->DestroyFreeCopies();
}

std::shared_ptr<Pool> PoolSystem::PoolOf(const PoolSource& source) {
    Ref<Node>& container = containers[source];
    std::shared_ptr<Pool>& pool = pools[source];
    if (!container) {
        container = Node::Create(source.Name() + "s", this);
        pool = nullptr;
    }
    if (!pool) pool = std::make_shared<Pool>(source, container);
    return pool;
}

void PoolSystem::OnCreate() {
    // A scene takes with it the copies that were handed out into it.
    Scenes::onLoaded.Add(this, &PoolSystem::ForgetDestroyedCopies);
}

void PoolSystem::ForgetDestroyedCopies() {
    std::erase_if(loans, [](const auto& loan) { return loan.first.expired(); });
}

} // namespace zelto
