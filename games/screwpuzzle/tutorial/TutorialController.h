// The screw puzzle's side of the app's step tutorials: it starts the mode's tutorials by type, and while any runs it
// holds the level timer, blocks board presses under an overlay and reports the steps. The tap tutorial's handlers aim
// the focus at the first screw, then at a free hole, and move on when the player makes those moves.
#pragma once

#include <vector>

#include "engine/core/maths/Vectors.h"
#include "framework/ui/tutorial/TutorialHandler.h"

namespace zelto {
class UITutorialTrigger;
struct TutorialDetail;
struct TutorialStep;
} // namespace zelto

namespace HZ {

enum class TutorialType { WIN_STREAK = 0, TAP_SCREW = 1 };

class TutorialController : public Component {
public:
    void Describe(Fields& f) override;
    static Ref<TutorialController> Ins() { return instance; }

    // False when the tutorial of that type was played, or has no trigger.
    static bool StartTutorial(TutorialType type);
    // The tutorial of that type has a trigger and is not played yet: its start would run it.
    static bool IsDue(TutorialType type);
    static void SkipTutorial();
    static bool IsRunning();
    int StepIdx() const { return stepIdx; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool Start(const Ref<zelto::UITutorialTrigger>& trigger);
    void OnTutorialStart(const zelto::TutorialDetail& tutorial);
    void OnStepEnter(const zelto::TutorialStep& step);
    void OnStepExit(const zelto::TutorialStep& step);
    void OnEnd(const zelto::TutorialDetail& tutorial);

    static inline Ref<TutorialController> instance;
    std::vector<Ref<zelto::UITutorialTrigger>> triggers;
    int stepIdx = 0;
    bool holding = false;
};

// A step handler that aims the tutorial's focus at screen points, moved by the layout's hand offset.
class TutorialHandlerExt : public zelto::TutorialHandler {
public:
    void Describe(Fields& f) override;
    void FocusToPosition(Vec2 screen, Vec2 size = Vec2(100, 100));
    void NextTutorialStep();

private:
    Vec2 handOffset{0};
};

class ScrewTapTutorialHandler : public TutorialHandlerExt {
public:
    void Describe(Fields& f) override;

    void TapScrewEnter();
    void TapScrewExit();
    void TapHoleEnter();
    void TapHoleExit();

private:
    void OnUpdate() override;

    enum class Waiting { None, Lift, Seat } waiting = Waiting::None;
};

} // namespace HZ
