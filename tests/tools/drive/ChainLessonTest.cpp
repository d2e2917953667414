#include "games/colourchain/tutorial/TutorialConfig.h"
#include "tests/support/Harness.h"
#include "tools/drive/bots/ChainLesson.h"

namespace ZMR {
namespace {

// A lesson of two hints over a board that stays in play: no box takes the touches and no frame holds a button.
TutorialLevelData HintsOnly() {
    TutorialLevelData lesson;
    for (int step = 1; step <= 2; ++step) {
        TutorialStepData hint;
        hint.StepNum = step;
        hint.overlayRaycastTarget = false;
        hint.Instruction.ShowHandDrag = true;
        lesson.TutorialStepDatas.push_back(hint);
    }
    return lesson;
}

struct Case {
    const char* what;
    // A shipped level's lesson, or none for the lesson of hints only.
    int level;
    int stepInPlay;
    bool boosterArmed;
    bool holds;
};

TEST(ChainLessons, TheBotLeavesALevelToThePlayerOnlyWhileItsLessonHoldsTheBoard) {
    const TutorialLevelData hints = HintsOnly();
    const Case cases[] = {
        {"the first level's box over the board", 1, 0, false, true},
        {"the first level's drag, which takes any chain", 1, 1, false, false},
        {"the bomb's frame around its button", 3, 0, false, true},
        {"the bomb armed by the lesson", 3, 1, true, true},
        {"the bomb's tap, the booster fired", 3, 1, false, false},
        {"the colour blast's frame, its only step", 8, 0, false, true},
        {"a lesson whose steps are all played", 1, 2, false, false},
        {"a plain level", 2, 0, false, false},
        {"a plain level with a booster armed", 2, 0, true, false},
        {"a lesson of hints only", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TutorialLevelData* lesson = c.level ? TutorialConfig::Ins()->GetTutorialLevelData(c.level) : &hints;
        EXPECT_EQ(lesson == nullptr, c.level == 2) << "the shipped lessons have moved";
        EXPECT_EQ(LessonHoldsTheBoard(lesson, c.stepInPlay, c.boosterArmed), c.holds);
    }
}

} // namespace
} // namespace ZMR
