// The daily puzzle's calendar of both matching modes, "DailyPuzzle": a month of days, today's free and the earlier ones
// after an ad, the month's arrows, and the strip of chests for 3, 7 and 25 days solved. "DailyPuzzlePlay" then starts
// the chosen day.
#pragma once

#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/unlock/FeatureUnlock.h"

inline namespace engine {
class Label;
}
namespace tilematch::shell {
class MatchSaveRecord;
}
namespace Match3::Feature::DailyPuzzle {
class UIDailyPuzzleDay;
class UIDailyPuzzleReward;
} // namespace Match3::Feature::DailyPuzzle

namespace tilematch::dailypuzzle {

// What differs between the two modes' calendars.
struct CalendarMode {
    shell::MatchSaveRecord* (*save)();
    // The coins of a milestone chest; 0 for a day count that is no milestone.
    int (*chestCoins)(int numDay);
    // Credits a milestone chest's coins together with `record` (its claim) in one save, and shows it.
    void (*openChest)(int numDay, int coins, const std::function<void()>& record);
    // The life shop for a day's play without lives; none in the pair mode.
    void (*lifeShop)(bool inHome, bool isRestart);
    // The mode's play popup.
    void (*showPlay)(bool inHome, bool isRestart);
    // Takes the last level's objects off the mode's play space.
    void (*clearPlaySpace)();
    // After the play popup's play, the level; after its back out of home, the home.
    void (*enter)(bool inHome, bool isRestart);
    void (*leave)(bool isRestart);
    // A won daily puzzle: its coins, in one save with its day marked solved.
    void (*recordWin)(DateTime day);
    // The pair's milestone chests: a claimed one keeps its closed picture under the open mark, and the days it
    // needed stay beside it.
    bool keepsClosedChests = false;
};

// No lives and no protection running.
bool NoLives(const shell::MatchSaveRecord* save);
// A won daily puzzle of the mode: the day is marked solved and its coins credited in one save.
void RecordWin(const CalendarMode& mode);

class CalendarPopupBase : public zelto::BasePopup {
public:
    void SetParams() {}
    void PrevMonth();
    void NextMonth();
    void OnPlayButtonClick();
    void SelectDay(const Ref<Match3::Feature::DailyPuzzle::UIDailyPuzzleDay>& cell);
    // A milestone chest's claim: once a chest, and only for a month that could have been played.
    void ClaimReward(int numDay);

    void Describe(Fields& f) override;

protected:
    explicit CalendarPopupBase(const CalendarMode& mode) : mode(mode) {}
    void OnStart() override;
    void OnShow() override;
    void UpdateUI();

    const CalendarMode& mode;

private:
    Ref<Label> label;
    Ref<Node> prevButton;
    Ref<Node> nextButton;
    Ref<Node> playButton;
    Ref<Node> playAdsButton;
    Ref<Label> playText;
    Ref<Label> playAdsText;
    // The grid of day cells, and the hidden cell copied into it six weeks over.
    Ref<Node> daysContainer;
    Ref<Node> dayCell;
    // The milestone strip: a chest for each of 3, 7 and 25 days, and its bar.
    Ref<Match3::Feature::DailyPuzzle::UIDailyPuzzleReward> reward;

    DateTime today;
    Ref<Match3::Feature::DailyPuzzle::UIDailyPuzzleDay> currSelect;
    std::vector<Ref<Match3::Feature::DailyPuzzle::UIDailyPuzzleDay>> days;
};

class PlayPopupBase : public zelto::BasePopup {
public:
    void SetParams(bool home, bool restart);
    void PlayBtnClick();
    void OnBackButtonClick();

    void Describe(Fields& f) override;

protected:
    PlayPopupBase(const CalendarMode& mode, bool& shown) : mode(mode), shown(shown) {}
    void OnShow() override;
    void OnHide() override;

    const CalendarMode& mode;
    bool& shown;
    Ref<Label> levelText;
    Ref<Node> bg;
    bool inHome = true;
    bool isRestart = false;
};

// Each mode's popups, under their own names.
template <class Self>
class CalendarPopupOf : public CalendarPopupBase {
public:
    static Ref<Self> Show() { return ShowWithParamsAndMethod<Self>("DailyPuzzle", zelto::PopupShowMethod::QUEUE); }

protected:
    using CalendarPopupBase::CalendarPopupBase;
};

template <class Self>
class PlayPopupOf : public PlayPopupBase {
public:
    static Ref<Self> Show(bool inHome, bool isRestart) {
        return ShowWithParamsAndMethod<Self>("DailyPuzzlePlay", zelto::PopupShowMethod::NO_QUEUE, inHome, isRestart);
    }
    // While it is open.
    static inline bool isShow = false;

protected:
    PlayPopupOf(const CalendarMode& mode) : PlayPopupBase(mode, isShow) {}
};

// The home's daily-puzzle button of a mode.
template <class FeatureButton, class Popup, int Feature>
class DailyPuzzleButtonOf : public FeatureButton {
public:
    DailyPuzzleButtonOf() : FeatureButton(Feature) {}
    void ButtonHandler() override {
        FeatureButton::ButtonHandler();
        this->Opened(Popup::Show().Get());
    }
};

// On a restart, the mode's interstitial under `placement`; then its loading popup over the way in or out.
void CoverTheWay(const ShellMode& shell, bool isRestart, const std::string& placement);

} // namespace tilematch::dailypuzzle

namespace Match3::Feature::DailyPuzzle {

const tilematch::dailypuzzle::CalendarMode& CalendarModeOf();

class DailyPuzzlePopup
    : public tilematch::OfModeTable<tilematch::dailypuzzle::CalendarPopupOf<DailyPuzzlePopup>, CalendarModeOf> {};
class DailyPuzzlePlayPopup
    : public tilematch::OfModeTable<tilematch::dailypuzzle::PlayPopupOf<DailyPuzzlePlayPopup>, CalendarModeOf> {};

class UIDailyPuzzleButton
    : public tilematch::dailypuzzle::DailyPuzzleButtonOf<UIBaseFeatureButton, DailyPuzzlePopup,
                                                         static_cast<int>(FeatureUnlock::DailyPuzzle)> {};

} // namespace Match3::Feature::DailyPuzzle

namespace Ziriz2 {
enum class ShowRewardTrigger;
}

namespace Ziriz2::Feature::DailyPuzzle {

const tilematch::dailypuzzle::CalendarMode& CalendarModeOf();
// The reveal of a milestone chest: its own for the 7- and 25-day chests, the first one for any other.
ShowRewardTrigger MilestoneReveal(int numDay);

class DailyPuzzlePopup
    : public tilematch::OfModeTable<tilematch::dailypuzzle::CalendarPopupOf<DailyPuzzlePopup>, CalendarModeOf> {};
class DailyPuzzlePlayPopup
    : public tilematch::OfModeTable<tilematch::dailypuzzle::PlayPopupOf<DailyPuzzlePlayPopup>, CalendarModeOf> {};

class UIDailyPuzzleButton
    : public tilematch::dailypuzzle::DailyPuzzleButtonOf<Feature::UIBaseFeatureButton, DailyPuzzlePopup,
                                                         static_cast<int>(FeatureUnlock::DailyPuzzle)> {};

} // namespace Ziriz2::Feature::DailyPuzzle
