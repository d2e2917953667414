// A level's end and leave: "WS_PreCompleteLevelPopup" celebrates, "WS_FailedLevelPopup" offers an extra tube (for coins
// or an ad) or ends the run, and "WS_QuitLevel" asks before a level is given up.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
class Particles;
class SkeletonAnimation;
} // namespace engine

namespace CoreKavo {

class AdsNativeHandler;
class MachineRewardController;

// The level-complete popup's reward: the level's combo score cut to a whole number, and at least 1.
int LevelReward(float comboScore);

// A short celebration: its figure plays once, its bursts follow, and it hides by itself, calling back as it goes. One
// at a time: a second show while it stands gets the open one. Nothing opens it.
class PreCompleteLevelPopup : public zelto::BasePopup {
public:
    static Ref<PreCompleteLevelPopup> Show(Callback<> onComplete);
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;
    void OnHide() override;

    static inline Ref<PreCompleteLevelPopup> instance;

    Ref<SkeletonAnimation> skeletonGraphic;
    std::string animKey;
    std::vector<Ref<Particles>> playFxs;
    std::vector<Ref<Particles>> playFxsUI;
    Callback<> onComplete;
    float delayAfterAnim = 1;
    float delayAutoHide = 3;
};

class FailedLevelPopup : public zelto::BasePopup {
public:
    static Ref<FailedLevelPopup> Show();
    void Describe(Fields& f) override;

    void OnContinueByCoin();
    void OnContinueByAd();
    void OnClose();
    // What a close and a give-up both do: the lost run waits in the save, and the ladder settles it.
    static void GiveUp();
    // The scene's reward bursts rest while the popup shows; its own come on.
    virtual void AnimCollectHandle();
    virtual void PlaySfx();

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;
    void OnHide() override;
    void Continue();

    Ref<Label> txtPrice;
    Ref<Label> txtTitle;
    Ref<Node> btnContinue;
    // Shown only while the board has room for one more tube.
    Ref<Node> btnContinueAds;
    Ref<AdsNativeHandler> adsNativeHandler;
    std::vector<Ref<Node>> animCollect;
    std::vector<Ref<Node>> animCollectInactive;
    bool allowPushed = false;
    bool answered = false;
    static inline Ref<FailedLevelPopup> instance;
};

// The standalone water streak's win: the combo reward, paid as it is, or times the needle's multiplier after an ad;
// then the next level (or home) a moment later. The first claim of a showing is the one paid.
class CompleteLevelPopup : public zelto::BasePopup {
public:
    static Ref<CompleteLevelPopup> Show(int level, float comboScore);
    void Describe(Fields& f) override;

    void OnContinueClick() { OnContinnue(true); }
    void OnHomeClick() { OnContinnue(false); }
    void OnContinnue(bool nextLevel);
    void OnAdsClicked();
    void OnAdsRewarded();
    void OnAdsCanceled();

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;
    void OnHide() override;
    void HideAfter(bool nextLevel);
    void CountUp(int from, int to);

    static inline Ref<CompleteLevelPopup> instance;

    Ref<Label> txtRewardValue;
    Ref<Label> txtClaimX;
    Ref<Node> btnHome;
    Ref<Node> objLock;
    Ref<MachineRewardController> machineRewardController;
    Ref<AdsNativeHandler> nativeAds;
    float delayHide = 2;
    float delayShowHome = 5;
    float timeCoinUp = 1.5f;
    // The reward reads as the prefix and its short number text.
    int digit = 4;
    int precision = 0;
    std::string prefixReward = "+";
    int level = 0;
    int reward = 1;
    int multiplier = 1;
    bool collectDone = false;
    bool allowPushed = false;
};

// The level's own currency reward, drawn once from its range (or the configuration's), paid once; then the next level
// or home a moment later. Nothing opens it.
class CompleteLevel2Popup : public zelto::BasePopup {
public:
    static Ref<CompleteLevel2Popup> Show(int level);
    void Describe(Fields& f) override;

    void OnContinueClick() { OnContinnue(true); }
    void OnHomeClick() { OnContinnue(false); }
    void OnContinnue(bool nextLevel);
    // Nothing for a currency id that names none.
    void GetReward(int amount, int times);
    int RewardId() const { return rewardId; }
    int RewardAmount() const { return rewardAmount; }

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnWillHide() override;
    void OnHide() override;
    void HideAfter();

    static inline Ref<CompleteLevel2Popup> instance;

    Ref<Label> txtRewardValue;
    Ref<Node> btnContinue;
    Ref<Node> canvasButtons;
    Ref<Node> objLock;
    Ref<AdsNativeHandler> nativeAds;
    float delayHide = 2;
    float delayShowContinue = 5;
    float timeCoinUp = 1.5f;
    int digit = 4;
    int precision = 0;
    std::string prefixReward = "+";
    int level = 0;
    int rewardId = -1;
    int rewardAmount = 0;
    int multiplier = 1;
    bool nextLevel = true;
    bool collectDone = false;
    bool allowPushed = false;
};

// The standalone water streak's loss: an extra tube after an ad, the level again, or home.
class FailedLevelWSPopup : public zelto::BasePopup {
public:
    static Ref<FailedLevelWSPopup> Show(Callback<> onTryAgain, Callback<> onHome);
    void Describe(Fields& f) override;

    void OnTryAgain();
    void OnClose();
    void OnContinue();

private:
    void OnShow() override;
    void OnShowDone() override;
    void OnHide() override;

    static inline Ref<FailedLevelWSPopup> instance;

    Ref<Label> txtTitle;
    Ref<Node> btnContinue;
    // The ad network's own holder in the layout: on while the popup is shown.
    Ref<Node> immersiveAd;
    Callback<> onTryAgain;
    Callback<> onHome;
    bool answered = false;
};

class QuitLevelPopup : public zelto::BasePopup {
public:
    static Ref<QuitLevelPopup> Show();
    void Describe(Fields& f) override;
    void OnGiveUp();
    void OnKeepPlaying();

private:
    void OnShow() override;

    // What giving up keeps, so that the choice is made knowing it; a level played with no run at stake says only that
    // it is left.
    Ref<Label> txtSafeMoney;
    Ref<Label> txtMessage;
    std::vector<Ref<Node>> safeMoneyNodes;
    bool answered = false;
};

} // namespace CoreKavo
