/*
 * Draws the calendar's widgets from states worked out elsewhere and carries out a chest's claim.
 * The day cells, chests and bar hold no rules of their own: the popup picks each day's state, and
 * the strip picks each chest's through Chest from the save. SetDateTime gives the strip its month
 * and redraws it. The strip needs its mode first, since without one it neither draws nor pays. A
 * claim runs from the chest's button through ClaimReward to the mode's openChest, and a delayed
 * redraw follows.
 */
#include "games/tilematch/dailypuzzle/CalendarWidgets.h"

#include "engine/core/time/Calendar.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/tilematch/dailypuzzle/CalendarRules.h"
#include "games/tilematch/dailypuzzle/DailyPuzzlePopup.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3::Feature::DailyPuzzle {
REGISTER_CLASS(UIDailyPuzzleDay);
REGISTER_CLASS(UIDailyPuzzleRewardSlot);
REGISTER_CLASS(UIDailyPuzzleBarProgress);
REGISTER_CLASS(UIDailyPuzzleReward);

using namespace tilematch::dailypuzzle;

namespace {

void Interactable(const Ref<Node>& node, bool on) {
    if (!node) return;
    if (const Ref<Button> button = node->Get<Button>()) button->SetInteractable(on);
}

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

} // namespace

void UIDailyPuzzleDay::Describe(Fields& f) {
    Component::Describe(f);
    // Required because SetDay and Deactive use it without a null test; the other references are
    // tested before use.
    f.Required("button", button);
    f.Optional("selectedNote", selectedNote);
    f.Optional("completeNote", completeNote);
    f.Optional("label", label);
    f.Optional("normalColor", normalColor);
    f.Optional("notReachColor", notReachColor);
    f.Optional("selectedColor", selectedColor);
}

void UIDailyPuzzleDay::Clickable(bool on) {
    Interactable(button, on);
}

// The common start of the three visible states. Cells are reused from month to month, so it brings
// back a face that Deactive hid and clears a selection left from the last month.
void UIDailyPuzzleDay::SetDay(int d) {
    button->SetActive(true);
    day = d;
    if (label) label->SetText(std::to_string(d));
    Show(selectedNote, false);
}

// Only the face goes; the day, label and marks keep their old values until the next SetDay.
void UIDailyPuzzleDay::Deactive() {
    button->SetActive(false);
}

void UIDailyPuzzleDay::HaveComplete(int d) {
    SetDay(d);
    Show(completeNote, true);
    Clickable(false);
    if (label) label->SetColor(normalColor);
}

void UIDailyPuzzleDay::NotReach(int d) {
    SetDay(d);
    Show(completeNote, false);
    Clickable(false);
    if (label) label->SetColor(notReachColor);
}

// The one state that takes taps. Its label colour is the one UnSelected restores, so selecting and
// leaving a playable day ends as it began.
void UIDailyPuzzleDay::Set(int d) {
    SetDay(d);
    Show(completeNote, false);
    Clickable(true);
    if (label) label->SetColor(normalColor);
}

void UIDailyPuzzleDay::Selected() {
    Show(selectedNote, true);
    if (label) label->SetColor(selectedColor);
}

void UIDailyPuzzleDay::UnSelected() {
    Show(selectedNote, false);
    if (label) label->SetColor(normalColor);
}

void UIDailyPuzzleRewardSlot::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("closeChest", closeChest);
    f.Optional("openChest", openChest);
    f.Optional("dayNote", dayNote);
    f.Optional("numDay", numDay);
}

void UIDailyPuzzleRewardSlot::Clickable(bool on) {
    Interactable(closeChest, on);
}

// The claimable chest's swing loops forever, and killing it can stop it at any angle, so the
// rotation is set back to zero. Each state starts here, which also keeps repeated redraws from
// stacking swings.
void UIDailyPuzzleRewardSlot::ResetChest() {
    Tween::Kill(closeChest.Get());
    closeChest->SetLocalEulerAngles(Vec3(0));
}

void UIDailyPuzzleRewardSlot::NotReach() {
    ResetChest();
    Show(closeChest, true);
    Clickable(false);
    Show(openChest, false);
    Show(dayNote, true);
}

void UIDailyPuzzleRewardSlot::HaveClaimed() {
    ResetChest();
    // When the closed picture stays, its button must be turned off; in the other form hiding the
    // node takes the button away with it.
    if (keepsClosedChest) {
        Clickable(false);
    } else {
        Show(closeChest, false);
        Show(dayNote, false);
    }
    Show(openChest, true);
}

void UIDailyPuzzleRewardSlot::CanClaim() {
    ResetChest();
    Show(closeChest, true);
    Clickable(true);
    Show(openChest, false);
    if (!keepsClosedChest) Show(dayNote, false);
    Tween::PunchRotation(closeChest.Get(), Vec3(0, 0, 20), 1, {.vibrato = 5, .elasticity = 1}).Loops(Tween::Forever);
}

void UIDailyPuzzleBarProgress::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("days", days);
    f.Optional("fillAmount", fillAmount);
    f.Optional("bar", bar);
    f.Optional("posX", posX);
    f.Optional("element", element);
    f.Optional("count", count);
}

void UIDailyPuzzleBarProgress::SetBar(int value) {
    if (count && !days.empty()) count->SetText(std::to_string(value) + "/" + std::to_string(days.back()));
    // BarX and BarFill take float thresholds, while the scene gives whole days.
    std::vector<float> thresholds(days.begin(), days.end());
    // The sliding form wins when both forms are set up. Only x moves; y is kept.
    if (element && !posX.empty()) {
        const Vec2 at = element->AnchoredPosition();
        element->SetAnchoredPosition(
            {BarX(static_cast<float>(value), thresholds, posX, element->Size().x, at.x), at.y});
        return;
    }
    if (!bar) return;
    bar->SetFillAmount(BarFill(static_cast<float>(value), thresholds, fillAmount, bar->FillAmount()));
}

void UIDailyPuzzleReward::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("chests", chests);
    f.Optional("bar", bar);
}

void UIDailyPuzzleReward::OnStart() {
    for (const Ref<UIDailyPuzzleRewardSlot>& slot : chests) {
        if (!slot) continue;
        if (const Ref<Button> button = slot->closeChest->Get<Button>()) {
            // Copied into the handler, so a later change to the slot's numDay does not reach a
            // button already wired.
            const int numDay = slot->numDay;
            button->onClick.Add(this, [this, numDay] { ClaimReward(numDay); });
        }
    }
}

void UIDailyPuzzleReward::SetDateTime(DateTime date) {
    datetime = date;
    UpdateUI();
}

void UIDailyPuzzleReward::UpdateUI() {
    const tilematch::shell::MatchSaveRecord* save = mode ? mode->save() : nullptr;
    if (!save) return;
    const int completed = save->DPGetDaysCompleted(datetime);
    for (const Ref<UIDailyPuzzleRewardSlot>& slot : chests) {
        if (!slot) continue;
        // Must be set before the switch, because HaveClaimed and CanClaim choose their pictures by
        // it.
        slot->keepsClosedChest = mode->keepsClosedChests;
        switch (Chest(completed, slot->numDay, save->DPIsReceiveReward(datetime, slot->numDay))) {
            case ChestState::NotReached:
                slot->NotReach();
                break;
            case ChestState::Claimed:
                slot->HaveClaimed();
                break;
            case ChestState::CanClaim:
                slot->CanClaim();
                break;
        }
    }
    if (bar) bar->SetBar(completed);
}

int UIDailyPuzzleReward::GetChestReward(int dayChestIndex) const {
    return mode ? mode->chestCoins(dayChestIndex) : 0;
}

void UIDailyPuzzleReward::ClaimReward(int numDay) {
    tilematch::shell::MatchSaveRecord* save = mode ? mode->save() : nullptr;
    if (!save) return;
    // A claimed chest, a month out of reach or one not yet earned pays nothing, however quick the taps.
    if (!MonthInReach(datetime, Calendar::Today()) || save->DPIsReceiveReward(datetime, numDay) ||
        Chest(save->DPGetDaysCompleted(datetime), numDay, false) != ChestState::CanClaim) {
        return;
    }
    // A copy, because the record may run after the arrows have moved datetime to another month;
    // the claim must land in the month it was tapped in.
    const DateTime month = datetime;
    mode->openChest(numDay, GetChestReward(numDay), [save, month, numDay] { save->DPReceiveReward(month, numDay); });
    // The redraw reads the save again, so the chest turns to claimed only if the record has run by
    // then.
    Tween::Delay(this, 0.1f, [this] { UpdateUI(); }).Unscaled();
}

} // namespace Match3::Feature::DailyPuzzle
