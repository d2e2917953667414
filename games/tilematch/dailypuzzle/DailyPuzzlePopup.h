// The daily puzzle's calendar, "DailyPuzzle": a month of days, today's free and the earlier ones after an ad, the
// month's arrows, and the strip of chests for 3, 7 and 25 days solved. "DailyPuzzlePlay" then starts the chosen day.
#pragma once

#include <vector>

#include "engine/core/time/DateTime.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/unlock/FeatureUnlock.h"

inline namespace engine {
class Label;
}

namespace Match3::Feature::DailyPuzzle {

class DailyPuzzlePopup : public zelto::BasePopup {
public:
    static Ref<DailyPuzzlePopup> Show();

    void SetParams() {}
    void PrevMonth();
    void NextMonth();
    void OnPlayButtonClick();
    void SelectDay(int day);
    // A milestone chest's claim: once a chest, and only for a month that could have been played.
    void ClaimReward(int numDay);

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnShow() override;
    void UpdateUI();
    void UpdateRewards();

    Ref<Label> label;
    Ref<Node> prevButton;
    Ref<Node> nextButton;
    Ref<Node> playButton;
    Ref<Node> playAdsButton;
    Ref<Label> playText;
    Ref<Label> playAdsText;
    // The grid of day cells, and the hidden cell copied into it.
    Ref<Node> days;
    Ref<Node> dayCell;
    // The milestone strip: a chest for each of 3, 7 and 25 days, and its bar.
    Ref<Node> rewards;
    Ref<Node> rewardFill;
    Ref<Label> rewardCount;

    DateTime today;
    int selected = 0;
    std::vector<Ref<Node>> cells;
};

class DailyPuzzlePlayPopup : public zelto::BasePopup {
public:
    static Ref<DailyPuzzlePlayPopup> Show(bool inHome, bool isRestart);

    void SetParams(bool home, bool restart);
    void PlayBtnClick();
    void OnBackButtonClick();

    void Describe(Fields& f) override;

    // While it is open.
    static inline bool isShow = false;

private:
    void OnShow() override;
    void OnHide() override;

    Ref<Label> levelText;
    bool inHome = true;
    bool isRestart = false;
};

// The home's daily-puzzle button.
class UIDailyPuzzleButton : public UIBaseFeatureButton {
public:
    UIDailyPuzzleButton() : UIBaseFeatureButton(static_cast<int>(FeatureUnlock::DailyPuzzle)) {}
    void ButtonHandler() override { Opened(DailyPuzzlePopup::Show().Get()); }
    void Describe(Fields& f) override;
};

} // namespace Match3::Feature::DailyPuzzle
