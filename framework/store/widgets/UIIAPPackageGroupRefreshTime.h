// The time to one store group's rotation. It hides itself for a group that doesn't rotate.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/observers/IObserver.h"

namespace zelto {

class UICountDownTime;

class UIIAPPackageGroupRefreshTime : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& f) override;

protected:
    void OnStart() override;

private:
    IAPGroupId groupId = NoId;
    // The first one below it, unless given.
    Ref<UICountDownTime> refreshTime;
};

} // namespace zelto
