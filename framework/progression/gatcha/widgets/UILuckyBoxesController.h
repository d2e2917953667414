// The board of lucky boxes. It charges for a box, opens it and grants its prize.
#pragma once

#include "framework/progression/gatcha/widgets/UILuckyBox.h"
#include "framework/ui/lists/UIListContainer.h"

namespace zelto {

class UICountDownTime;
class UIPrice;

class UILuckyBoxesController : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    virtual void OnBoxClicked(UILuckyBox& widget);

private:
    static float SecondsLeft();
    void UpdateBoxDetails();

    // Its own node unless given.
    Ref<Node> boxContainer;
    Ref<UIPrice> price;
    Ref<UICountDownTime> countDownTime;

    std::shared_ptr<LuckyBoxes> luckyBoxes;
    UIListContainer<std::shared_ptr<LuckyBox>, UILuckyBox> widgets;
    bool initialized = false;
};

} // namespace zelto
