// The standalone water streak's screens: "WS_WaterStreakPopup", a tube whose water shows the count, with a button for
// each milestone along it and a panel that claims a reached one (twice after an ad) or skips it; and
// "WS_KeepStreakPopup", the warning before a level is left with a streak running.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/scene/Template.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Button;
class Image;
class Label;
class ProgressBar;
class ScrollView;
} // namespace engine

namespace CoreKavo {

class AdsNativeHandler;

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

} // namespace WaterStreakRules

class WaterStreakPopup : public zelto::BasePopup {
public:
    static constexpr const char* Name = "WS_WaterStreakPopup";

    static Ref<WaterStreakPopup> Show(UIStreakRuntime runtime);
    static Ref<WaterStreakPopup> Ins() { return instance; }

    void Describe(Fields& f) override;

    void OnItemClick(int index);
    void OnClaim();
    void OnClaimX2();
    void OnSkip();
    void OnCloseClick();
    // The lost streak's panel: kept after a rewarded ad, or let go.
    void OnKeepPopupLose();
    void OnSkipPopupLose();

private:
    void OnShowDone() override;
    void OnWillHide() override;
    void OnHide() override;
    void Build();
    void RefreshItems();
    void SetWater(float value, float seconds);
    void ShowRewardPanel(int index);
    void ShowLosePopup();
    void Claim(int bonus);
    void Collect(int bonus);
    void DelayHide(float seconds);
    float ScrollTo(int index) const;
    Routine PlayShow();
    Routine PlaySkipLose();

    static inline Ref<WaterStreakPopup> instance;

    Ref<ProgressBar> progressor;
    Ref<ScrollView> scrollRect;
    Ref<AdsNativeHandler> nativeAds;
    Ref<Node> waterStreakContentItem;
    Template<> itemPrefab;
    Ref<Node> itemInitPoint;
    Ref<Node> itemStartPoint;
    Ref<Node> itemEndPoint;
    Ref<Node> lockScrollView;
    // Shown over the tube from a claim on; hidden at every build.
    Ref<Node> caseObj;
    Ref<Node> rewardPanel;
    Ref<Label> rewardText;
    Ref<Node> btnSkip;
    Ref<Node> btnClose;
    Ref<Label> txtStreak;
    Ref<Node> keepPanel;
    Ref<Label> keepText;
    float winScrollStartTime = 1.5f;
    float winMoveWaterTime = 0.5f;
    float delayShowWinPopup = 0.5f;
    float delayHideWinPopup = 0.2f;
    float delayHidePopup = 0.2f;
    float delayCollectReward = 0.5f;
    float moveTimeClaim = 2;
    float delayCollectClosePopup = 2;
    float delayScrollWin = 0;
    float durationBonus = 0.6f;
    float loseMoveWaterTime = 2;
    float delayShowLosePopup = 0.5f;
    float delayKeepStreak = 0.5f;
    float delayScrollLose = 0.5f;
    // The lost streak's count, set large and bold between these.
    std::string prefixStreak = "Current Streak: <b><size=80>";
    std::string suffixStreak = "</size></b>";

    UIStreakRuntime runtime;
    std::vector<Ref<Node>> items;
    float maxRangeSize = 0;
    int streakIndex = -1;
    int panelIndex = -1;
    bool claiming = false;
    bool answeredLose = false;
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
