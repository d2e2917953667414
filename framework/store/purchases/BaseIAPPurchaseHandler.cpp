/*
 * Adds and removes the handler in pairs, since IAPManager keeps duplicates; disabling tolerates a
 * manager that is gone.
 */
#include "framework/store/purchases/BaseIAPPurchaseHandler.h"

#include "framework/store/purchases/IAPManager.h"

namespace zelto {

void BaseIAPPurchaseHandler::OnEnable() {
    IAPManager::Ins()->AddListener(this);
}

void BaseIAPPurchaseHandler::OnDisable() {
    if (const Ref<IAPManager> manager = IAPManager::Ins()) manager->RemoveListener(this);
}

} // namespace zelto
