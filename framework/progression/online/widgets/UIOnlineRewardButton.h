// A button that counts down to the next reward for time spent in the game, and claims it. It hides after the last.
#pragma once

#include "framework/core/observers/IObserver.h"
#include "framework/progression/online/widgets/UIOnlineReward.h"

namespace zelto {

class UIOnlineRewardButton : public Component, public IObserver {
public:
    // What the next reward needs in all.
    int MaxSeconds() const { return nextOnlineReward ? nextOnlineReward->Detail()->Seconds() : 0; }
    void OnClick();
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    void Describe(Fields& f) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    // A press that claims nothing: an early one, or the day's first.
    virtual void HandleOnClick() {}

private:
    void ShowReady(bool ready);

    Ref<Button> button;
    Ref<UICountDownTime> countDownTime;
    Ref<UIReward> reward;
    Ref<Node> highlightNode;

    std::shared_ptr<OnlineReward> nextOnlineReward;
    bool isCounting = false;
};

} // namespace zelto
