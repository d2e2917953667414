/*
 * Binds three hooks to the tutorial and collecting singletons, so that callers need to know only
 * the hooks. Each singleton is looked up when its hook runs, and without a CollectingManager
 * collecting counts as not allowed.
 */
#include "framework/ui/InstallUI.h"

#include "framework/core/hooks/UIHooks.h"
#include "framework/services/boot/BootHooks.h"
#include "framework/ui/collecting/CollectingManager.h"
#include "framework/ui/tutorial/UserTutorial.h"

namespace zelto {

void InstallUI() {
    BootHooks::linkUserTutorial = {App, [] { UserTutorial::Ins()->CreateRemoteUpdater(); }};
    UIHooks::initCollecting = {App, [] { CollectingManager::Ins()->Init(); }};
    UIHooks::allowCollect = [] {
        const Ref<CollectingManager> manager = CollectingManager::Ins();
        return manager && manager->AllowCollect();
    };
}

} // namespace zelto
