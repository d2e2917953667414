// The screen around a running pair level: the title, the score and its multiplier, the segment bar with a node per
// segment, the combo meter and the mask that keeps touches off the floor; the clock and the booster buttons are
// components of their own on it. It turns the broker's scopes into screen changes and runs the clock with play. The
// win logo plays on it.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "framework/ui/popups/BaseView.h"
#include "games/tilematch/screens/StarBoost.h"

inline namespace engine {
class Animator;
class Label;
} // namespace engine

namespace Feature::Streak {
class StreakMoneyTierView;
}

namespace Ziriz2 {

class GameManager;
class UIIngameSegment;
class UITimer;
class UIWinLogoAnimation;
class UIObjectFlyingAnimation;

class InGameView : public zelto::BaseView {
public:
    void Describe(Fields& f) override;

    // Brings the view up through the navigation's "GoToIngame".
    static void Show();
    // The cash streak's current rung over the level, once the entry's banner has played; hidden when no rung runs.
    void UpdateStreakValue();
    void ToggleStreakNode(bool value);
    // The logo over the level; the frames slide away once it is dismissed.
    void PlayWinLogo(Callback<> onComplete);
    void ToggleInGameFrames(bool value);
    // The whole view fades out (true) or back in.
    void FadeView(bool fade);
    void SetInteractMask(bool on);
    // Where a matched pair flies: the bar's node of the running segment, as a screen point.
    Vec3 SegmentNodePoint() const;
    void UpdateSegmentProgress();
    // The combo glow fades in to `value`, then either holds for `showDuration` and fades out, or (-1) breathes
    // between `value` and 80 % of it without end; the meter's fill follows `value`.
    void DoComboEffect(float value, float fadeInDuration, float showDuration, float fadeOutDuration);
    void ResetComboEffect();
    void PlaySuperMatchIn();
    void PlaySuperMatchOut();
    // The in-level bonus: seconds on the clock, or stars on the score; then the level moves on.
    void AddTimeBonus(int seconds);
    void AddStarBonus(int stars);
    // The gear and the back key: the settings over a live level, which hold it while they stand.
    void OnSettingButtonClick();
    float SecondsLeft() const;

    Ref<Label> levelText;
    Ref<Label> starTMP;
    Ref<UITimer> timeControl;
    Ref<Node> interactMask;
    Ref<Animator> topFrame;
    Ref<Animator> bottomFrame;
    Ref<UIIngameSegment> ingameSegment;
    Ref<Node> comboBar;
    // The meter's glow: it breathes with an ordinary point and holds through a super match.
    Ref<Node> comboEffect;
    Ref<Animator> superMatchAnimator;
    Ref<UIWinLogoAnimation> winAnimation;
    // A bonus's time flies from the clock's icon, its stars to the score's.
    Ref<Node> timerPoint;
    // The stars of a bonus fly to the score.
    Ref<UIObjectFlyingAnimation> flyingStars;
    Ref<Node> starIcon;
    // The multiplier ("x2") and the bar it drains from.
    Ref<Label> starBoostTMP;
    Ref<Node> starBoostMask;
    tilematch::StarBoost starBoost;
    // The rung at stake, in the same row as the tier that comes to rest over it.
    Ref<::Feature::Streak::StreakMoneyTierView> streakMoneyTierView;
    // The in-level native-ad slot, when the layout has one: it makes way for popups during play and comes back
    // `delayAds` seconds after the frames slide in.
    Ref<Node> ingameImmersiveAds;
    float delayAds = 0.5f;
    bool isAdsHiding = false;
    // The slot's state after `delay` seconds of real time (0: the next update).
    void SetActiveImmersiveAds(bool b, float delay);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void PreEnterLevel(GameManager& manager);
    void EnterLevel(GameManager& manager);
    void EnterNextSegment(GameManager& manager);
    void PlayLevel(GameManager& manager);
    void EndGame(GameManager& manager);
    void AddBonusTime(GameManager& manager);
    void MatchHandle(GameManager& manager);
    void PauseHandle(GameManager& manager);
    void ResumeHandle(GameManager& manager);
    void ShowBoost();
    // The score at `star` stars (knocked as it changes), and the multiplier; -1 refreshes only the multiplier.
    void UpdateStarUI(int star);
    // Up to 1.2, `onScaleOut`, back to 1 after `delayScaleIn`, `onScaleIn`.
    void PunchAnimation(const Ref<Node>& target, float delayScaleIn, std::function<void()> onScaleOut,
                        std::function<void()> onScaleIn);
    void StarAnimEnd(GameManager& manager);
    Ref<GameManager> Manager() const;

    // The running segment's tiles, and those of them matched so far.
    int sumTile = 0;
    int numTileMatched = 0;
    Tween comboTween;
    Tween comboEffectSeq;
    Tween starPunch;
    tilematch::StarBoostBands starBoostBands;
    int playingLevel = 1;
};

} // namespace Ziriz2
