// What lies over the gameplay screen: the money tier of the rung being played, the stop dialog and the victory banner.
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "games/blockpuzzle/rules/TargetData.h"

inline namespace engine {
class Label;
}

namespace tevrinquass {

class UIMilestone;
class WelldoneEffect;

class TQCanvasTop : public Component {
public:
    static Ref<TQCanvasTop> Ins() { return instance; }
    void Describe(Fields& f) override;

    // The settings popup, whose home button leads to the stop dialog; its stop ends the run as a loss.
    void OnClickStop();
    // The rung display under the money tier, where the tier stands in a level: sized like a row of the rung list.
    void SetSizeForUIMilestone(Vec2 size);
    void SetPostionForUIMilestone(Vec3 position);
    void DisableUIMilestone();
    // Hides the banner and the well-done panel and stops their motion.
    void DisableWinEffect();
    // How long the win's banner and well-done panel play before the end popup opens.
    static float GetTimeVictoryEffect(int targetType);
    static float WelldoneTime(int targetType);
    void PlayAnimVictory();
    // The banner drops in from above, bounces, sways (`PlayVictoryEntrance`) and rises to its resting place.
    void PlayAnim();
    // The well-done panel: the recap of the level's target, then its banner.
    void PlayWellDone(const TargetData& targetData);
    // The well-done banner alone: it pops in, squashes and settles, holds 0.8 s and the panel goes (2.35 s). No flow
    // plays it; the win plays `PlayWellDone`.
    Tween PlayWelldoneWave();
    static constexpr float welldoneWaveSeconds = 0.5f + 0.25f + 0.2f + 0.2f + 0.8f;
    // The exits into the end popup: each grows, settles and moves to where `place` shows on screen.
    Tween DOCompleteAnimVictoryWin(Ref<Node> place);
    Tween DOCompleteAnimWellDoneWin(Ref<Node> place);
    bool VictoryShown() const;
    void Refresh();

    // From the banner's first frame to the start of its rise.
    static constexpr float victoryDropSeconds = 1.46f;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Tween CompleteAnim(Ref<Node> moving, Ref<Node> place);

    static inline Ref<TQCanvasTop> instance;

    Ref<Node> victory;
    Ref<Node> victoryTopPos;
    Ref<WelldoneEffect> welldone;
    Ref<UIMilestone> uIMilestone;
    Ref<Node> stopButton;
    Vec3 startVictoryPos{};
    // The rung that the money tier shows; -1 while it is hidden.
    int shownRung = -1;
    bool stopping = false;
};

// The gameplay view's own actions, which go to the top canvas.
class GameplayView : public Component {
public:
    void Describe(Fields& f) override;
    void OnClickSetting();
    // The back key: out of erase mode first, else the settings.
    void OnBackKey();
};

// The developer's panel on the gameplay screen: force a win, a loss, or more score.
class Cheat : public Component {
public:
    void Describe(Fields& f) override;

    void OnClickCheat();
    void CheatWin();
    void CheatLose();
    void CheatAddScore();
    // The praise words, as a placement raises them.
    void CheatGood();
    void CheatGreat();
    void CheatPerfect();
    void CheatAmazing();
    void CheatExcellent();
    void CheatNewScore();
    void CheatAllClear();

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Node> content;
    bool isOpen = false;
};

} // namespace tevrinquass
