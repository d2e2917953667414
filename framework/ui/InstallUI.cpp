#include "framework/ui/InstallUI.h"

#include "framework/core/hooks/UIHooks.h"
#include "framework/ui/collecting/CollectingManager.h"

namespace zelto {

void InstallUI() {
    UIHooks::initCollecting = {App, [] { CollectingManager::Ins()->Init(); }};
    UIHooks::allowCollect = [] {
        const Ref<CollectingManager> manager = CollectingManager::Ins();
        return manager && manager->AllowCollect();
    };
}

} // namespace zelto
