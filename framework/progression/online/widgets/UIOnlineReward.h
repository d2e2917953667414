// One row of the list of rewards for time spent in the game. Every part is optional.
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/progression/online/OnlineReward.h"

namespace zelto {

class UICountDownTime;
class UIReward;

// Shows the first item of the reward's bundle, if it has one.
void ShowFirstItem(const Ref<UIReward>& view, const OnlineReward& onlineReward);

class UIOnlineReward : public BaseUIData<std::shared_ptr<OnlineReward>> {
public:
    const std::shared_ptr<zelto::OnlineReward>& OnlineReward() const { return onlineReward; }
    void SetData(const std::shared_ptr<zelto::OnlineReward>& shown) override;
    void SetHighlight(bool on);
    void SetRemainingTime(float seconds);
    void SetCanClaim(bool on);

    void Describe(Fields& f) override;

    Event<UIOnlineReward&> onClick;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEndCountdown();

    Ref<Button> button;
    Ref<Node> receivedNode;
    Ref<Node> highlightNode;
    // Its term takes the parameter "minute".
    Ref<Label> minuteText;
    Ref<UIReward> reward;
    Ref<UICountDownTime> countDownTime;

    std::shared_ptr<zelto::OnlineReward> onlineReward;
};

} // namespace zelto
