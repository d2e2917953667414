// A hint button that is paid for with a rewarded ad. A subclass says what the hint shows.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Button;
}

class HintControllerBase : public Component {
public:
    bool HintUsable() const { return hintUsable; }
    void Describe(Fields& f) override;

    Event<> onHintClick;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Hint_Click();
    // The ad has been watched.
    virtual void Hint_Action() { hintTextObj->SetActive(true); }

    Ref<Node> hintObj;
    Ref<Node> hintTextObj;
    bool hintUsable = true;

private:
    void UpdateAvailabilityAds();
    void OnAdEnded(bool completed);

    Ref<Node> noAdsBlock;
    Ref<Button> hintBtn;
};
