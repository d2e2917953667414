// The in-game view: the level and its stage strip, the timer with its hurry sound, the settings button, and the flows
// that follow a stage's end (the stage notice, the victory, the failed popup, the ladder). It listens to the stage
// flow while it shows, and calls back into it; it changes no game state itself.
#pragma once

#include "framework/ui/popups/BaseView.h"

inline namespace engine {
class Label;
class Image;
class Button;
class CanvasGroup;
} // namespace engine

namespace Feature::Streak {
class StreakMoneyTierView;
}

namespace HZ {

class HZGameplay;
struct InitLevelContext;

class HZGameplayUI : public zelto::BaseView {
public:
    void Describe(Fields& f) override;
    void OnClickSetting();

    // The rung just won flies from its place over the victory popup onto `completePoint`, grows and pulses there;
    // then `onComplete`. Without a tier, `onComplete` at once.
    Tween DoCompleteStreakTierAnimation(const Ref<Node>& completePoint, std::function<void()> onComplete);
    // The rung just won flies from its place over the ladder popup into its row there at `position`, settling to
    // size 1, and goes out of sight; then `onComplete`. Without a tier, `onComplete` at once.
    Tween DoCompleteStreakTierAnimation(Vec3 position, std::function<void()> onComplete);
    // The rung lost: it comes to the middle of the screen (at once, or growing and pulsing there and showing the
    // checkpoint's cash it falls back to), and in the long form then flies to `position` and goes out of sight.
    Tween DoFailStreakTierAnimation(std::function<void()> onComplete);
    Tween DoFailStreakTierAnimation(Vec3 position, std::function<void()> onComplete);
    // Back under the in-game view, at its place.
    void ReturnMoneyTier();
    // Parks the rung at a world position (the ladder's lit rung), where the next level's rung sets off from.
    void SetMoneyTierPosition(Vec3 position);
    // The rung being played for, out of the way of a popup over the play and back.
    void HideMoneyTier();
    void ShowMoneyTier();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void Unsubscribe();

    void OnLoadGame();
    void InitLevel(Callback<> startStage, InitLevelContext context);
    void PlayStage();
    void Cooldown();
    void OnEndGameLogic();
    void Continue();
    // While something is highlighted the booster row keeps its arrangement, whichever button leaves it.
    void HighlightUI(bool on);
    void OnEndGameAnim();
    void Complete();
    void Win();
    void Loss();
    void SetHurry(bool on);
    // Over every popup, from where it stands on the screen.
    void LiftMoneyTier();
    void PlayMoneyTierEffect();
    Vec3 FailPoint() const;

    Ref<HZGameplay> gameplayManager;
    Ref<Node> generalContainer;
    Ref<Node> levelPanel;
    Ref<Label> levelText;
    Ref<Node> levelStagePanel;
    std::vector<Ref<Image>> stageIcons;
    Ref<Node> timePanel;
    Ref<Label> timeTxt;
    Ref<Button> settingBtn;
    Ref<Node> continuePanel;
    // The row of booster buttons; not on the very first stage.
    Ref<Node> boosterBtn;
    // Where the board and its table must stay: below the top bar's pills and above the booster row.
    Ref<Node> maxTableObjSizeTransform;
    Vec2 timePanelPlace{0};
    // The rung being played for; it comes to the middle at a level's start, pulses and settles in its place.
    Ref<Node> moneyTier;
    Ref<Label> moneyTierText;
    Vec2 moneyTierPlace{0};
    Ref<Node> moneyTierParent;
    Ref<CanvasGroup> moneyTierGroup;
    Ref<Feature::Streak::StreakMoneyTierView> moneyTierView;
    bool moneyTierParked = false;
    // The dim behind the rung while it shows at a level's start.
    Ref<CanvasGroup> overlayCanvasGroup;
    std::string completeSfx = "hz-complete";
    std::string hurryTimeSfx = "hz-hurry";
    std::string startCheckpointStepSfx = "hz-checkpoint-start";
    bool isHurrySfxPlaying = false;
};

} // namespace HZ
