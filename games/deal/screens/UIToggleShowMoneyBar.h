// The toggle that peeks at the money board from the cases or from the banker's offer.
#pragma once

#include "app/shell/ads/AdsManager.h"
#include "engine/scene/Component.h"

class MC;
class ShowMoneyBarPhase;

class UIToggleShowMoneyBar : public Component {
public:
    // Shows or hides the current table's board at once.
    static Ref<ShowMoneyBarPhase> ShowMoneyBoard(bool isShow);

    // Ends a peek without restoring the ad slots, since a new phase brings its own.
    void ForceOff();
    bool IsPeeking() const;
    // As a tap that turns it off.
    void TurnOff();
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowMoneyBar(bool isShow);
    void Peek(bool isShow);

    Ref<MC> mc;
    Ref<Node> chooseCasePhase;
    AdsManager::Showing adsBeforePeek;
    bool openedOnBank = false;
};
