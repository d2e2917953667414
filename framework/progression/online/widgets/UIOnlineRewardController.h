// Lists today's rewards for time spent in the game, in rows under its own node.
#pragma once

#include "framework/core/observers/IObserver.h"
#include "framework/progression/online/widgets/UIOnlineReward.h"
#include "framework/ui/lists/UIListContainer.h"

namespace zelto {

class UIOnlineRewardController : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    void Describe(Fields& f) override;

    // The hosting screen does the claiming.
    Event<UIOnlineReward&> onOnlineRewardClicked;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<UICountDownTime> refreshTime;
    UIListContainer<std::shared_ptr<OnlineReward>, UIOnlineReward> rows;
};

} // namespace zelto
