// The swap question's picture: two cases that keep changing places.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Label;
}

class SwapCaseUI : public Component {
public:
    void ShowCaseAnim(int firstNumber, int secondNumber);
    void HideCaseAnim() { StopRoutines(this); }
    void Describe(Fields& f) override;

private:
    Routine KeepSwapping();

    Ref<Node> case1, case2;
    Ref<Label> caseNumber1, caseNumber2;
};
