// The base of a component that shows purchase offers, which it receives while it is enabled.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/definitions/records/TypedId.h"

namespace zelto {

class IAPTriggerListener : public Component {
public:
    virtual void OnIAPTrigger(IAPPackageId iapPackageId) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zelto
