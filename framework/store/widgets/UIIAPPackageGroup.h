// The active packages of one store group, each in a UIIAPPackage below this node, and the time to their rotation.
#pragma once

#include "framework/store/widgets/TemplatedList.h"
#include "framework/store/widgets/UIIAPPackage.h"

namespace zelto {

class UIIAPPackageGroup : public Component, public IObserver {
public:
    UIIAPPackageGroup();

    void OnNotify(IObservable& data, const Scopes& scopes) final;
    void Describe(Fields& f) override;

protected:
    using UIPackageContainer = TemplatedList<std::shared_ptr<InStorePackage>, UIIAPPackage>;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // After every rebuild of the list.
    virtual void OnPostUpdatePackages() {}

    IAPGroupId groupId = NoId;
    UIPackageContainer container;

private:
    Ref<UICountDownTime> refreshTime;
    // Paid packages first, then free ones, then those that are sold out.
    bool statusSort = false;
};

} // namespace zelto
