/*
 * Shows two numbered cases that trade places until HideCaseAnim stops the routine.
 */
#include "games/deal/dialogs/SwapCaseUI.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

REGISTER_CLASS(SwapCaseUI);

void SwapCaseUI::ShowCaseAnim(int firstNumber, int secondNumber) {
    // Only logs: a number below 1 is still displayed.
    if (firstNumber < 1 || secondNumber < 1) Log::Error("Case Number is not valid");
    caseNumber1->SetText(std::to_string(firstNumber));
    caseNumber2->SetText(std::to_string(secondNumber));
    StartRoutine(this, KeepSwapping());
}

void SwapCaseUI::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("case1", case1);
    f.Required("case2", case2);
    f.Required("caseNumber1", caseNumber1);
    f.Required("caseNumber2", caseNumber2);
}

Routine SwapCaseUI::KeepSwapping() {
    // The loop has no end of its own. Each half-second move finishes within the next two-second
    // wait, so every round reads the positions of cases at rest.
    for (;;) {
        co_await Seconds(2);
        Tween::AnchorMove(case1, case2->AnchoredPosition(), 0.5f);
        Tween::AnchorMove(case2, case1->AnchoredPosition(), 0.5f);
    }
}
