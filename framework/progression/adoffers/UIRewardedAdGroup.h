// Lists the rewarded-ad offers of one group.
#pragma once

#include "framework/core/observers/IObserver.h"
#include "framework/progression/adoffers/RewardedAdIds.h"
#include "framework/progression/adoffers/UIRewardedAd.h"
#include "framework/ui/lists/UIListContainer.h"

namespace zelto {

class UIRewardedAdGroup : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    RewardedAdGroupId groupId = NoId;
    Ref<Label> textTitleGroup;
    // Its own node unless given.
    Ref<Node> containerItem;

    UIListContainer<std::shared_ptr<RewardedAdData>, UIRewardedAd> offers;
};

} // namespace zelto
