// The hub's button that leads to the wheel while one runs, and otherwise to the lucky boxes.
#pragma once

#include "engine/ui/controls/Button.h"
#include "framework/core/observers/IObserver.h"

namespace zelto {

class UICountDownTime;

class UIGatchaButton : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    void Describe(Fields& f) override;

    Signal<> onSpinClick;
    Signal<> onLuckyBoxClick;

protected:
    void OnStart() override;

private:
    void HandleClick();

    // Its own node's unless given.
    Ref<Button> button;
    Ref<UICountDownTime> countDownTime;
    Ref<Node> spinNode;
    Ref<Node> luckyBoxesNode;
};

} // namespace zelto
