/*
 * Counts a label from the number it shows to a new one in rounded steps. The counting setters
 * differ only in the text function they hand to Count, which derives step and duration from the
 * size of the change and runs a single tween. SetScoreImmediate and RefreshScore bypass the count.
 * All of them kill the running tween first, and currentScore follows the number written, so an
 * interrupted count goes on from where it stood.
 */
#include "games/blockpuzzle/board/ScoreTextAnim.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/blockpuzzle/data/Utility.h"
#include "games/blockpuzzle/rules/CountStep.h"

namespace tevrinquass {

REGISTER_CLASS(ScoreTextAnim);

void ScoreTextAnim::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("scoreText", scoreText);
    f.Optional("preFix", preFix);
    f.Optional("isBestScore", isBestScore);
    f.Optional("pointsPerSecond", pointsPerSecond);
    f.Optional("minDuration", minDuration);
    f.Optional("maxDuration", maxDuration);
    f.Optional("smallStep", smallStep);
    f.Optional("mediumStep", mediumStep);
    f.Optional("largeStep", largeStep);
}

void ScoreTextAnim::OnCreate() {
    if (!scoreText) scoreText = GetNode().Get<Label>();
}

void ScoreTextAnim::OnEnable() {
    // The best score is left alone, as its owner writes it when the screen is enabled and a reset
    // here could wipe it.
    if (!isBestScore) RefreshScore();
}

int ScoreTextAnim::GetStep(int delta) const {
    return CountStep::GetStep(delta, {smallStep, mediumStep, largeStep});
}

int ScoreTextAnim::Snap(int value, int step, int target) {
    return CountStep::Snap(value, step, target);
}

float ScoreTextAnim::Duration(int delta) const {
    // At 80 points a second a change of 40 takes 0.5 s; 10 would take 0.125 s and is raised to
    // 0.3, and 200 would take 2.5 s and is cut to 0.8.
    return std::clamp(static_cast<float>(delta) / pointsPerSecond, minDuration, maxDuration);
}

void ScoreTextAnim::Write(const std::string& text) {
    if (scoreText) scoreText->SetText(text);
}

// From 0 to 100 the step is 5: a tween value of 37 shows 35, and 97 shows 100. The text function's
// flag is true only when the target was already shown.
void ScoreTextAnim::Count(int target, std::function<std::string(int, bool)> text) {
    scoreTween.Kill();
    if (target == currentScore) return Write(text(target, true));
    const int delta = std::abs(target - currentScore);
    const int step = GetStep(delta);
    scoreTween = Tween::Int(this, currentScore, target, Duration(delta), [this, step, target, text](int64_t x) {
                     const int shown = Snap(static_cast<int>(x), step, target);
                     // Several frames can round to the same number; the text is written only when
                     // it changes.
                     if (shown == currentScore) return;
                     currentScore = shown;
                     Write(text(shown, false));
                 }).Ease(Ease::OutQuad);
}

void ScoreTextAnim::SetScore(int newScore) {
    Count(newScore, [this](int value, bool) { return preFix + Utility::FormatNumber(value); });
}

void ScoreTextAnim::SetNumText(int newNum, char thousandSeparator) {
    Count(newNum, [this, thousandSeparator](int value, bool) {
        return preFix + Utility::FormatNumber(value, thousandSeparator);
    });
}

void ScoreTextAnim::SetCashForAdventure(int newScore, bool isAnchor) {
    Count(newScore, [this, isAnchor](int value, bool already) {
        const std::string text = preFix + Utility::FormatNumberWithoutPostFix(value, ',');
        if (!isAnchor) return text;
        return (already ? "<color=#F6E13B>" : "<color=#FFC012>") + text + "</color>";
    });
}

void ScoreTextAnim::SetScoreImmediate(int score) {
    scoreTween.Kill();
    currentScore = score;
    Write(preFix + Utility::FormatNumber(score));
}

void ScoreTextAnim::RefreshScore() {
    scoreTween.Kill();
    currentScore = 0;
    Write(preFix + "0");
}

} // namespace tevrinquass
