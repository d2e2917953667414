// A number on a label that counts from the value shown to a new one: the score, the best score and cash. It shows
// multiples of a step that grows with the change, and always ends on the new value.
#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Label;
}

namespace tevrinquass {

class ScoreTextAnim : public Component {
public:
    void Describe(Fields& f) override;

    void SetScore(int newScore);
    void SetNumText(int newNum, char thousandSeparator);
    // All digits grouped with commas; an anchor rung's amount in the highlight colour.
    void SetCashForAdventure(int newScore, bool isAnchor);
    void SetScoreImmediate(int score);
    void RefreshScore();
    int CurrentScore() const { return currentScore; }

    // The shown step for a change: 1 below 30, 5 below 150, else 10 (with the default steps).
    int GetStep(int delta) const;
    // The count's value rounded toward zero to a multiple of the step, or the target once within a step of it.
    static int Snap(int value, int step, int target);
    // Seconds that a change takes: at the counting speed, within the shortest and longest counts.
    float Duration(int delta) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Count(int target, std::function<std::string(int, bool)> text);
    void Write(const std::string& text);

    Ref<Label> scoreText;
    std::string preFix;
    bool isBestScore = false;
    float pointsPerSecond = 80;
    float minDuration = 0.3f;
    float maxDuration = 0.8f;
    int smallStep = 1;
    int mediumStep = 5;
    int largeStep = 10;
    int currentScore = 0;
    Tween scoreTween;
};

} // namespace tevrinquass
