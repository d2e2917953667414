// The full-screen transition: the welcome, a round's banner, or the closing sequence.
#pragma once

#include "engine/motion/Routine.h"
#include "games/deal/phases/GamePhase.h"

inline namespace engine {
class Label;
}

class CaseTransitionPhase : public GamePhase {
public:
    void Show() override;
    void Hide() override;
    void Describe(Fields& f) override;

private:
    Routine Welcome();
    Routine AnnounceRound();
    Routine Close();

    Ref<Node> overlayCanvas;
    Ref<Node> caseAnim;
    Ref<Node> roundAnim;
    Ref<Node> txtLoading;
    Ref<Node> imgWelcome;
    // Their terms take {round} and {count}.
    Ref<Label> roundTitle;
    Ref<Label> roundTask;
};
