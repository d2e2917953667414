// The daily puzzle calendar's widgets, shared by both modes' calendars: a day cell, a milestone chest, the milestone
// bar and the strip that holds the chests and the bar for the month on screen.
#pragma once

#include <vector>

#include "engine/core/maths/Color.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine
namespace tilematch::dailypuzzle {
struct CalendarMode;
}

namespace Match3::Feature::DailyPuzzle {

// One day of the month: hidden outside the month, ticked once solved, greyed in the future, selectable otherwise.
class UIDailyPuzzleDay : public Component {
public:
    void SetDay(int d);
    void Deactive();
    void HaveComplete(int d);
    void NotReach(int d);
    void Set(int d);
    void Selected();
    void UnSelected();
    void Describe(Fields& f) override;

    // The cell's face, which carries its button; hidden outside the month.
    Ref<Node> button;
    Ref<Node> selectedNote;
    Ref<Node> completeNote;
    Ref<Label> label;
    int day = 0;
    Color normalColor{1, 1, 1, 1};
    Color notReachColor{0.55f, 0.5f, 0.75f, 1};
    Color selectedColor{0.2f, 0.1f, 0.05f, 1};

private:
    void Clickable(bool on);
};

// A milestone chest: it opens after `numDay` days solved in the month.
class UIDailyPuzzleRewardSlot : public Component {
public:
    void NotReach();
    void HaveClaimed();
    void CanClaim();
    void ResetChest();
    void Describe(Fields& f) override;

    Ref<Node> closeChest;
    Ref<Node> openChest;
    Ref<Node> dayNote;
    int numDay = 0;
    // Set by the calendar's mode: see `CalendarMode::keepsClosedChests`.
    bool keepsClosedChest = false;

private:
    void Clickable(bool on);
};

// The bar under the chests, filled by the days solved between the thresholds.
class UIDailyPuzzleBarProgress : public Component {
public:
    void SetBar(int value);
    void Describe(Fields& f) override;

    std::vector<int> days;
    std::vector<float> fillAmount;
    Ref<Image> bar;
    // The pair's form: `element` slides in from the left of a mask to `posX` at each threshold, 0 when full.
    std::vector<float> posX;
    Ref<Node> element;
    // "5/25": the days solved out of the last threshold.
    Ref<Label> count;
};

class UIDailyPuzzleReward : public Component {
public:
    // Shows the strip for the month of `date`.
    void SetDateTime(DateTime date);
    void UpdateUI();
    // A chest's claim: once a chest, earned, and for a month that could have been played.
    void ClaimReward(int numDay);
    int GetChestReward(int dayChestIndex) const;
    void Describe(Fields& f) override;

    std::vector<Ref<UIDailyPuzzleRewardSlot>> chests;
    Ref<UIDailyPuzzleBarProgress> bar;
    DateTime datetime;
    // The calendar's mode, given by its popup.
    const tilematch::dailypuzzle::CalendarMode* mode = nullptr;

private:
    void OnStart() override;
};

} // namespace Match3::Feature::DailyPuzzle
