// The end-of-level popups: the won Adventure level, which leads on to the ladder, and the end of a Classic game with
// its score, best and cash. Both pay the game's cash once and offer it again for a rewarded ad.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/blockpuzzle/board/ScoreTextAnim.h"

inline namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace zelto::ads {
class UIRewardAdsButton;
}

class UIObjectFlyingAnimation;

namespace tevrinquass {

class PopupEndGame : public zelto::BasePopup {
public:
    void Describe(Fields& f) override;

    virtual void Replay() {}
    // Pays the Classic game's cash at once, 0 included, saved together with the end of its board; none offers no x2.
    virtual void SetCash(int cash);
    virtual void Collectx2Reward();
    virtual void StartAnimation(bool isWin);

protected:
    void OnCreate() override;
    // The native ad under the popup shows from the end of its entrance until it has hidden.
    void OnShowDone() override;
    void OnHide() override;
    void DisableX2();

    Ref<zelto::ads::UIRewardAdsButton> x2RewardBtn;
    Ref<Node> notAvailable;
    Ref<Node> available;
    Ref<ScoreTextAnim> cashTextAnim;
    // The doubled cash: coins fly from the double's button into the amount.
    Ref<UIObjectFlyingAnimation> coinFlight;
    Ref<Button> replayBtn;
    Ref<Image> titleImg;
    Sprite loseSprite;
    Sprite winSprite;
    Ref<Node> titleRect;
    Ref<Node> centerPoint;
    Ref<Node> content;
    Ref<Node> nativeAds;
    int cash = 0;
    Vec3 originPosTitle{};
    bool paid = false;
    bool doubled = false;
};

class PopupEndClassic : public PopupEndGame {
public:
    static Ref<PopupEndClassic> Show();
    void Describe(Fields& f) override;

    void Replay() override;
    void SetScore(int score);
    void SetTitle(bool isNewScore);

private:
    void OnEnable() override;

    Ref<Label> scoreText;
    Ref<Label> maxScoreText;
    bool replayed = false;
};

class PopupEndAdventure : public PopupEndGame {
public:
    using Action = std::function<void()>;

    static Ref<PopupEndAdventure> Show(bool win, Action onReplay, Action onNextLevel);
    void Describe(Fields& f) override;

    void Replay() override;
    void NextLevel();
    void OnClickHome();

    // The banner and the well-done panel fly into the title and goal places, the ladder's tier completes, an
    // interstitial may show, and the next-level button grows in.
    void StartAnimationWin();
    void StartAnimationLose();
    bool Finished() const { return finished; }

private:
    void OnShow() override;
    void ShowNextLevelButton();

    Ref<Node> old;
    Ref<Node> fresh;
    Ref<Node> goalTransform;
    Ref<Node> goalItems;
    Ref<Node> score;
    Ref<Node> moneyTierPos;
    Ref<Button> nextLevelBtn;
    Ref<Button> nextLevelBtn2;
    Ref<Button> homeBtn;
    Action replayAction;
    Action nextLevelAction;
    bool isClicked = false;
    bool isWin = true;
    bool finished = false;
};

} // namespace tevrinquass
