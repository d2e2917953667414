// The standalone water streak's screens: "WS_WaterStreakPopup", a tube whose water shows the count (UIWaterStreak),
// with a button for each milestone along it (UIWaterStreakItem), a panel that claims a reached one, twice after an ad,
// or skips it (WaterStreakRewardPopup), and a panel that keeps a lost streak after an ad or lets it go
// (WaterStreakKeepPopup); the home view's button that opens it (UIWaterStreakButton); and "WS_KeepStreakPopup", the
// warning before a level is left with a streak running.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/motion/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/watersort/waterstreak/WaterStreakSystem.h"
#include "games/watersort/widgets/GameButtons.h"

inline namespace engine {
class Button;
class Image;
class Label;
class Particles;
class ProgressBar;
class ScrollView;
} // namespace engine

namespace zelto {
class AnimExploseConfig;
class UIRewardDetail;
namespace ads {
class UIRewardAdsButton;
}
} // namespace zelto

namespace CoreKavo {

class AdsNativeHandler;
class UIRewardExt;
class UIWaterStreak;

struct UIStreakRuntime {
    bool isWin = true;
    bool showPopup = false;
    int streak = 0;
};

namespace WaterStreakRules {

// Where a milestone's button stands between the first and the last place.
float ItemY(int index, int count, float startY, float endY);
// The water's level for a button, 0 to 1; a negative index (no milestone reached) is empty, and so is a tube with no
// height.
float ProgressAt(int index, const std::vector<float>& itemYs, float initY, float maxRangeSize);
// The water set before the rise: one button below the one reached from a streak of 2 on, else empty.
int PresetIndex(int streakIndex, int streak);
// The scroll position, 0 at the bottom, that centres a point `centre` above the content's bottom; 0 when the content
// is no taller than its view.
float CentredScroll(float centre, float contentHeight, float viewportHeight);

} // namespace WaterStreakRules

class WaterStreakPopup : public zelto::BasePopup {
public:
    static constexpr const char* Name = "WS_WaterStreakPopup";

    static Ref<WaterStreakPopup> Show(UIStreakRuntime runtime);
    static Ref<WaterStreakPopup> Ins() { return instance; }

    void Describe(Fields& f) override;
    void SetParams(UIStreakRuntime value);
    const Ref<UIWaterStreak>& WaterStreak() const { return waterStreak; }
    const UIStreakRuntime& Runtime() const { return runtime; }
    // The close button's visibility; while it is hidden the back button is blocked.
    void SetActiveCloseButton(bool active);
    void OnCloseClick();

private:
    void OnShowDone() override;
    void OnWillHide() override;
    void OnHide() override;

    static inline Ref<WaterStreakPopup> instance;

    Ref<UIWaterStreak> waterStreak;
    Ref<AdsNativeHandler> nativeAds;
    Ref<Node> btnClose;
    Ref<Label> txtStreak;
    UIStreakRuntime runtime;
};

// One milestone on the tube: the wins it needs and what it pays; lit once reached, tappable when it can be claimed.
class UIWaterStreakItem : public BaseGameButton {
public:
    void Describe(Fields& f) override;
    void Setup(UIWaterStreak* streak, int index, const WaterMilestone& milestone);
    void Refresh(bool showFx);
    void OnButtonClicked() override;

    int Index() const { return index; }
    const WaterMilestone& Data() const { return data; }
    Node& Rect() { return GetNode(); }

private:
    Ref<Node> noReward;
    Ref<zelto::UIRewardDetail> uiDetail;
    Ref<Label> txtRequired;
    Ref<Image> imgBg;
    Sprite activeBtnSprite;
    Sprite inactiveBtnSprite;
    Ref<Particles> fxRefresh;
    int index = -1;
    WaterMilestone data;
    Ref<UIWaterStreak> uiStreak;
};

// Claims a reached milestone, once or twice over after a rewarded ad, or skips it.
class WaterStreakRewardPopup : public Component {
public:
    void Describe(Fields& f) override;
    void UpdateUI(int index, const WaterMilestone& milestone);
    void Show();
    void Hide();
    void Claim(int bonus);
    void OnSkip();

    Callback<> onPreClaim;
    Callback<int, int> onClaim;
    Callback<int> onSkip;

private:
    void OnCreate() override;
    Routine PlayClaim(int bonus);

    WaterMilestone data;
    int index = -1;
    Ref<zelto::UIRewardDetail> uiDetail;
    Ref<zelto::ads::UIRewardAdsButton> btnClaimX2;
    Ref<Button> btnClaim;
    Ref<Button> btnSkip;
    Ref<Node> lockBtns;
    float durationBonus = 0.6f;
    float delayHidePopup = 0.2f;
    std::vector<Ref<UIRewardExt>> items;
};

// Keeps a lost streak after a rewarded ad, or lets it go.
class WaterStreakKeepPopup : public Component {
public:
    void Describe(Fields& f) override;
    void UpdateUI(int streakIndex, int streak);
    void Show();
    void Hide();
    void OnKeep();
    void OnSkip();

    Callback<> onKeep;
    Callback<> onSkip;

private:
    void OnCreate() override;

    std::string prefixStreak = "Current Streak: <b><size=80>";
    std::string suffixStreak = "</size></b>";
    Ref<Label> txtStreak;
    Ref<zelto::ads::UIRewardAdsButton> btnKeep;
    Ref<Button> btnSkip;
    bool answered = false;
};

// The tube: the water, the scroll to the milestone reached, and the two panels.
class UIWaterStreak : public Component {
public:
    void Describe(Fields& f) override;

    void Build(UIStreakRuntime value);
    void Show();
    void ShowWinPopup(int index);
    void ShowLosePopup();
    void FocusToIndex(int index, float duration, Callback<> onComplete = {});
    float GetProgressByIndex(int index) const;
    float GetNormalizedPositionByIndex(int index) const;

    void OnPreClaimReward();
    void OnClaimReward(int index, int bonus);
    void OnSkipPopupWin(int index);
    void OnKeepPopupLose();
    void OnSkipPopupLose();

    const std::vector<Ref<UIWaterStreakItem>>& Items() const { return items; }
    int StreakIndex() const { return streakIndex; }

private:
    void OnCreate() override;
    Routine PreBuildEndFrame();
    Routine PlayShow();
    Routine PlayClaim(int index, int bonus);
    Routine PlaySkipLose();
    void RefreshItems(bool showFx);
    void SetScroll(float normalized);
    void GlideScroll(float normalized, float duration);
    void DelayHidePopup(float seconds);

    Ref<WaterStreakPopup> popup;
    Ref<Node> caseObj;
    Ref<WaterStreakRewardPopup> streakRewardPopup;
    Ref<WaterStreakKeepPopup> keepStreakPopup;
    Ref<ProgressBar> progressor;
    Ref<Node> waterStreakContentItem;
    Template<UIWaterStreakItem> itemPrefab;
    Ref<Node> itemInitPoint;
    Ref<Node> itemStartPoint;
    Ref<Node> itemEndPoint;
    Ref<ScrollView> scrollRect;
    Ref<Node> lockScrollView;
    Ease moveEase = Ease::OutSine;
    float delayHidePopup = 0.2f;
    float winScrollStartTime = 1.5f;
    float winMoveWaterTime = 0.5f;
    float delayShowWinPopup = 0.5f;
    float delayHideWinPopup = 0.2f;
    float delayScrollWin = 0;
    float loseMoveWaterTime = 2;
    float delayShowLosePopup = 0.5f;
    float delayScrollLose = 0.5f;
    float delayKeepStreak = 0.5f;
    float delayCollectReward = 0.5f;
    float moveTimeClaim = 2;
    float delayCollectClosePopup = 2;

    std::vector<Ref<UIWaterStreakItem>> items;
    UIStreakRuntime runtime;
    float maxRangeSize = 0;
    int streakIndex = -1;
    bool presetDone = false;
};

// The home view's button that opens the tube with the current count; hidden until the feature is released.
class UIWaterStreakButton : public BaseGameButton {
public:
    void Describe(Fields& f) override;
    void OnButtonClicked() override;

private:
    void OnEnable() override;

    std::vector<Ref<zelto::AnimExploseConfig>> allExplose;
};

class WaterStreakKeepPopup_Custom : public zelto::BasePopup {
public:
    static Ref<WaterStreakKeepPopup_Custom> Show(int streak);
    void Describe(Fields& f) override;
    void OnHomeBtnClick();

private:
    Ref<Label> txtStreak;
    std::string prefixStreak = "Current Streak: <b><size=80>";
    std::string suffixStreak = "</size></b>";
    bool answered = false;
};

} // namespace CoreKavo
