// The base of a mode's purchase listener, which is registered while it is enabled.
#pragma once

#include "engine/scene/Component.h"
#include "framework/store/purchases/IPurchaseListener.h"

namespace zelto {

class BaseIAPPurchaseHandler : public Component, public IPurchaseListener {
public:
    void OnRestorePurchaseBegin() override {}
    void OnRestorePurchaseSuccess(int restoredTransactionCount) override {}
    void OnRestorePurchaseFailed() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zelto
