/*
 * Registers the component with the controller on enable and takes it out on disable, unless Ins()
 * yields no controller then.
 */
#include "framework/store/offers/IAPTriggerListener.h"

#include "framework/store/offers/IAPTriggerController.h"

namespace zelto {

void IAPTriggerListener::OnEnable() {
    IAPTriggerController::Ins()->RegisterListener(this);
}

void IAPTriggerListener::OnDisable() {
    if (const Ref<IAPTriggerController> controller = IAPTriggerController::Ins()) controller->UnregisterListener(this);
}

} // namespace zelto
