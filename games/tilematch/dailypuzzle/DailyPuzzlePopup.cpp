#include "games/tilematch/dailypuzzle/DailyPuzzlePopup.h"

#include "app/shell/player/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/core/time/Calendar.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/dailypuzzle/CalendarRules.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3::Feature::DailyPuzzle {
REGISTER_CLASS(DailyPuzzlePopup);
REGISTER_CLASS(DailyPuzzlePlayPopup);
REGISTER_CLASS(UIDailyPuzzleButton);

using namespace tilematch::dailypuzzle;

namespace {

const Color normalColor{1, 1, 1, 1};
const Color notReachColor{0.55f, 0.5f, 0.75f, 1};
const Color selectedColor{0.2f, 0.1f, 0.05f, 1};

void Clickable(const Ref<Node>& node, bool on) {
    if (const Ref<Button> button = node->Get<Button>()) button->SetInteractable(on);
}

Ref<Label> TextOf(const Ref<Node>& cell) {
    const Ref<Node> text = cell->FindChild("Text");
    return text ? text->Get<Label>() : Ref<Label>{};
}

void Note(const Ref<Node>& cell, const char* name, bool on) {
    if (const Ref<Node> note = cell->FindChild(name)) note->SetActive(on);
}

int ChestCoins(int numDay) {
    const Match3GameConfig& config = *Match3GameConfig::Ins();
    switch (numDay) {
        case 3:
            return RemoteConfigManager::GetInt("win_puzzle_3", config.dailyPuzzleWins3Coins);
        case 7:
            return RemoteConfigManager::GetInt("win_puzzle_10", config.dailyPuzzleWins10Coins);
        case 25:
            return RemoteConfigManager::GetInt("win_puzzle_30", config.dailyPuzzleWins30Coins);
        default:
            return 0;
    }
}

} // namespace

Ref<DailyPuzzlePopup> DailyPuzzlePopup::Show() {
    return ShowWithParamsAndMethod<DailyPuzzlePopup>("DailyPuzzle", zelto::PopupShowMethod::NO_QUEUE);
}

void DailyPuzzlePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("label", label);
    f.Required("prevButton", prevButton);
    f.Required("nextButton", nextButton);
    f.Required("playButton", playButton);
    f.Required("playAdsButton", playAdsButton);
    f.Optional("playText", playText);
    f.Optional("playAdsText", playAdsText);
    f.Required("days", days);
    f.Required("dayCell", dayCell);
    f.Optional("rewards", rewards);
    f.Optional("rewardFill", rewardFill);
    f.Optional("rewardCount", rewardCount);
    f.Action("PrevMonth", &DailyPuzzlePopup::PrevMonth);
    f.Action("NextMonth", &DailyPuzzlePopup::NextMonth);
    f.Action("OnPlayButtonClick", &DailyPuzzlePopup::OnPlayButtonClick);
}

void DailyPuzzlePopup::OnStart() {
    // The buttons' own labels, unless others are given.
    if (!playText) playText = playButton->GetInChildren<Label>(Search::IncludeInactive);
    if (!playAdsText) playAdsText = playAdsButton->GetInChildren<Label>(Search::IncludeInactive);
    dayCell->SetActive(false);
    for (int i = 0; i < 42; ++i) {
        const Ref<Node> cell = Clone(dayCell, days);
        cell->SetActive(true);
        if (const Ref<Button> button = cell->Get<Button>()) {
            button->onClick.Add(this, [this, i] {
                const Ref<Label> text = TextOf(cells[static_cast<size_t>(i)]);
                if (text) SelectDay(std::stoi(text->Text()));
            });
        }
        cells.push_back(cell);
    }
    if (rewards) {
        for (const int numDay : Milestones) {
            const Ref<Node> chest = rewards->FindChild("Chest" + std::to_string(numDay));
            if (!chest) continue;
            if (const Ref<Button> button = chest->Get<Button>()) {
                button->onClick.Add(this, [this, numDay] { ClaimReward(numDay); });
            }
        }
    }
    UpdateUI();
}

void DailyPuzzlePopup::OnShow() {
    BasePopup::OnShow();
    today = Calendar::Today();
    if (!cells.empty()) UpdateUI();
}

void DailyPuzzlePopup::PrevMonth() {
    if (!ShowsPrevious(today)) return;
    today = tilematch::dailypuzzle::PreviousMonth(today);
    UpdateUI();
}

void DailyPuzzlePopup::NextMonth() {
    if (!ShowsNext(today, Calendar::Today())) return;
    today = tilematch::dailypuzzle::NextMonth(today, Calendar::Today());
    UpdateUI();
}

void DailyPuzzlePopup::UpdateUI() {
    if (today == DateTime()) today = Calendar::Today();
    label->SetText(today.Format("MMMM yyyy"));
    prevButton->SetActive(ShowsPrevious(today));
    nextButton->SetActive(ShowsNext(today, Calendar::Today()));
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    std::vector<int> completed;
    for (int d = 1; d <= DaysInMonth(today.Year(), today.Month()); ++d) {
        if (save->DPIsCompletedDay(today, d)) completed.push_back(d);
    }
    const Month month = BuildMonth(today, Calendar::Today(), completed);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = month.cells[i];
        const Ref<Node>& node = cells[i];
        if (cell.state == DayState::Hidden) {
            node->SetName("Cell" + std::to_string(i));
            if (const Ref<Node> face = node->FindChild("Face")) face->SetActive(false);
            Note(node, "Complete", false);
            Note(node, "Selected", false);
            if (const Ref<Label> text = TextOf(node)) text->SetText("");
            Clickable(node, false);
            continue;
        }
        node->SetName("Day" + std::to_string(cell.day));
        if (const Ref<Node> face = node->FindChild("Face")) face->SetActive(true);
        const Ref<Label> text = TextOf(node);
        if (text) {
            text->SetText(std::to_string(cell.day));
            text->SetColor(cell.state == DayState::NotReached ? notReachColor : normalColor);
        }
        Note(node, "Complete", cell.state == DayState::Completed);
        Note(node, "Selected", false);
        Clickable(node, cell.state == DayState::Playable);
    }
    selected = 0;
    SelectDay(month.choice ? month.cells[*month.choice].day : 0);
    UpdateRewards();
}

void DailyPuzzlePopup::SelectDay(int day) {
    for (const Ref<Node>& node : cells) {
        const bool on = day > 0 && node->Name() == "Day" + std::to_string(day);
        Note(node, "Selected", on);
        if (const Ref<Label> text = TextOf(node); text && on) text->SetColor(selectedColor);
        if (const Ref<Label> text = TextOf(node); text && !on && node->Name() == "Day" + std::to_string(selected)) {
            text->SetColor(normalColor);
        }
    }
    selected = day;
    if (day <= 0) {
        playButton->SetActive(false);
        playAdsButton->SetActive(false);
        return;
    }
    const bool free = PlaysFree(UserProperty::Vip() != 0, today, day, Calendar::Today());
    playButton->SetActive(free);
    playAdsButton->SetActive(!free);
    const std::string text = PlayLabel(today, day);
    if (free && playText) playText->SetText(text);
    if (!free && playAdsText) playAdsText->SetText(text);
}

void DailyPuzzlePopup::OnPlayButtonClick() {
    if (selected <= 0) return;
    ShellServices::Ins().ShufflePoolObjects(true);
    DailyPuzzleDefine::day = DateTime(today.Year(), today.Month(), selected);
    DailyPuzzleDefine::level = Random::Range(50, 101);
    DailyPuzzlePlayPopup::Show(true, false);
    Hide();
}

void DailyPuzzlePopup::UpdateRewards() {
    if (!rewards) return;
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    const int done = save->DPGetDaysCompleted(today);
    for (const int numDay : Milestones) {
        const Ref<Node> chest = rewards->FindChild("Chest" + std::to_string(numDay));
        if (!chest) continue;
        const ChestState state = Chest(done, numDay, save->DPIsReceiveReward(today, numDay));
        Clickable(chest, state == ChestState::CanClaim);
        Note(chest, "Open", state == ChestState::Claimed);
        Note(chest, "Ready", state == ChestState::CanClaim);
    }
    if (rewardCount) rewardCount->SetText(std::to_string(done) + "/25");
    if (rewardFill) {
        const float thresholds[] = {3, 7, 25};
        const float fills[] = {0.2f, 0.5f, 1};
        const float fill = BarFill(static_cast<float>(done), thresholds, fills, 0);
        if (const Ref<Image> image = rewardFill->Get<Image>()) image->SetFillAmount(fill);
    }
}

void DailyPuzzlePopup::ClaimReward(int numDay) {
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    // A claimed chest, a month out of reach or one not yet earned pays nothing, however quick the taps.
    if (!MonthInReach(today, Calendar::Today()) || save->DPIsReceiveReward(today, numDay) ||
        Chest(save->DPGetDaysCompleted(today), numDay, false) != ChestState::CanClaim) {
        return;
    }
    const DateTime month = today;
    ChestPopup::Open(ChestRewardType::DAILYPUZZLE, ChestCoins(numDay), numDay,
                     [save, month, numDay] { save->DPReceiveReward(month, numDay); });
    UpdateRewards();
}

Ref<DailyPuzzlePlayPopup> DailyPuzzlePlayPopup::Show(bool inHome, bool isRestart) {
    return ShowWithParamsAndMethod<DailyPuzzlePlayPopup>("DailyPuzzlePlay", zelto::PopupShowMethod::NO_QUEUE, inHome,
                                                         isRestart);
}

void DailyPuzzlePlayPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("levelText", levelText);
    f.Action("PlayBtnClick", &DailyPuzzlePlayPopup::PlayBtnClick);
    f.Action("OnBackButtonClick", &DailyPuzzlePlayPopup::OnBackButtonClick);
}

void DailyPuzzlePlayPopup::SetParams(bool home, bool restart) {
    inHome = home;
    isRestart = restart;
}

void DailyPuzzlePlayPopup::OnShow() {
    BasePopup::OnShow();
    levelText->SetText(DailyPuzzleDefine::day.Format("MMMM dd"));
    UserProperty::userContLose.Set(0);
    isShow = true;
}

void DailyPuzzlePlayPopup::OnHide() {
    BasePopup::OnHide();
    isShow = false;
}

void DailyPuzzlePlayPopup::PlayBtnClick() {
    ShellServices::Ins().SetDPMode(true);
    Hide();
    tilematch::shell::MatchLoadingPopup::Show(tilematch::kMatch3Shell, 5, {});
    if (inHome) InGameView::Show();
    GameBroker::ClearPlaySpace();
    GameBroker::EnterLevel(isRestart, false);
}

void DailyPuzzlePlayPopup::OnBackButtonClick() {
    Hide();
}

void UIDailyPuzzleButton::Describe(Fields& f) {
    UIBaseFeatureButton::Describe(f);
}

} // namespace Match3::Feature::DailyPuzzle
