// What lies over the gameplay screen: the money tier of the rung being played, the stop dialog and the victory banner.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Label;
}

namespace tevrinquass {

class TQCanvasTop : public Component {
public:
    static Ref<TQCanvasTop> Ins() { return instance; }
    void Describe(Fields& f) override;

    // The stop dialog; its stop ends the run as a loss.
    void OnClickStop();
    void DisableUIMilestone();
    void DisableWinEffect();
    // Seconds that the victory banner plays before the end popup.
    float GetTimeVictoryEffect() const { return victorySeconds; }
    void ShowVictory();
    void Refresh();

private:
    void OnCreate() override;
    void OnUpdate() override;

    static inline Ref<TQCanvasTop> instance;

    Ref<Node> victory;
    Ref<Node> stopButton;
    float victorySeconds = 1;
    // The rung that the money tier shows; -1 while it is hidden.
    int shownRung = -1;
    bool stopping = false;
};

// The gameplay view's own actions, which go to the top canvas.
class GameplayScreen : public Component {
public:
    void Describe(Fields& f) override;
    void OnClickStop();
};

// The developer's panel on the gameplay screen: force a win, a loss, or more score.
class Cheat : public Component {
public:
    void Describe(Fields& f) override;

    void OnClickCheat();
    void CheatWin();
    void CheatLose();
    void CheatAddScore();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Node> content;
    bool isOpen = false;
};

} // namespace tevrinquass
