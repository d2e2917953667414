/*
 * Runs the month calendar and the play popup for both modes, and fills the two CalendarMode tables
 * through which they reach a mode's save, coins, shop and level. The calendar turns the save's
 * solved days into cells with BuildMonth and keeps at most one of them selected. Pressing play
 * writes the date and level into DailyPuzzleDefine's statics and then opens the play popup, which
 * shows that date and enters the level or leaves. RecordWin later reads the same date, so it must
 * stay unchanged from the press to the win. Each mode's recordWin then groups the money and the
 * day's mark in one save.
 */
#include "games/tilematch/dailypuzzle/DailyPuzzlePopup.h"

#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/core/time/Calendar.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/dailypuzzle/CalendarRules.h"
#include "games/tilematch/dailypuzzle/CalendarWidgets.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/ShowReward.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/screens/PairInGameView.h"
#include "games/tilematch/shell/AdsLevelHandler.h"
#include "games/tilematch/shell/MatchLoadingPopup.h"
#include "games/tilematch/shell/MatchMainView.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/shop/ShopPopups.h"

namespace tilematch::dailypuzzle {

using Match3::Feature::DailyPuzzle::DailyPuzzleDefine;

using Match3::Feature::DailyPuzzle::UIDailyPuzzleDay;
using Match3::Feature::DailyPuzzle::UIDailyPuzzleReward;

void CalendarPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("label", label);
    f.Required("prevButton", prevButton);
    f.Required("nextButton", nextButton);
    f.Required("playButton", playButton);
    f.Required("playAdsButton", playAdsButton);
    f.Optional("playText", playText);
    f.Optional("playAdsText", playAdsText);
    f.Required("daysContainer", daysContainer);
    f.Required("dayCell", dayCell);
    f.Optional("reward", reward);
    f.Action("PrevMonth", &CalendarPopupBase::PrevMonth);
    f.Action("NextMonth", &CalendarPopupBase::NextMonth);
    f.Action("OnPlayButtonClick", &CalendarPopupBase::OnPlayButtonClick);
}

void CalendarPopupBase::OnStart() {
    // The buttons' own labels, unless others are given.
    if (!playText) playText = playButton->GetInChildren<Label>(Search::IncludeInactive);
    if (!playAdsText) playAdsText = playAdsButton->GetInChildren<Label>(Search::IncludeInactive);
    // Must come before the UpdateUI below, since the strip draws nothing while its mode is null.
    if (reward) reward->mode = &mode;
    // The template stays hidden and only its copies are shown, so each copy is switched on after
    // cloning.
    dayCell->SetActive(false);
    // 42 is six weeks of seven days, the size of Month::cells. UpdateUI uses one index for both
    // arrays, so the two sizes must stay equal.
    for (int i = 0; i < 42; ++i) {
        const Ref<Node> node = Clone(dayCell, daysContainer);
        node->SetActive(true);
        const Ref<UIDailyPuzzleDay> cell = node->Get<UIDailyPuzzleDay>();
        if (const Ref<Button> button = cell->button->Get<Button>()) {
            button->onClick.Add(this, [this, cell] { SelectDay(cell); });
        }
        days.push_back(cell);
    }
    UpdateUI();
}

void CalendarPopupBase::OnShow() {
    BasePopup::OnShow();
    // Each showing goes back to the current month, whatever month was left on screen.
    today = Calendar::Today();
    // The cells are made in OnStart, which draws them itself; until then there is nothing to
    // redraw.
    if (!days.empty()) UpdateUI();
}

// `today` is a date of the month on screen, not the real date. From 15 May it moves to 30 April,
// the last day of the month before.
void CalendarPopupBase::PrevMonth() {
    if (!ShowsPrevious(today)) return;
    today = tilematch::dailypuzzle::PreviousMonth(today);
    UpdateUI();
}

void CalendarPopupBase::NextMonth() {
    if (!ShowsNext(today, Calendar::Today())) return;
    // The real date goes in as well, because stepping into the current month lands on today: from
    // 30 April, with 15 May as the real date, it gives 15 May.
    today = tilematch::dailypuzzle::NextMonth(today, Calendar::Today());
    UpdateUI();
}

void CalendarPopupBase::UpdateUI() {
    // A default date means that OnShow has not chosen a month yet.
    if (today == DateTime()) today = Calendar::Today();
    label->SetText(today.Format("MMMM yyyy"));
    // The arrows follow a moment later; a tap meanwhile is held by the same tests in PrevMonth and NextMonth.
    Tween::Delay(this, 0.1f, [this] {
        // `today` is read when the delay ends, not when it starts, so after two quick taps both
        // delayed calls set the arrows for the month then on screen.
        prevButton->SetActive(ShowsPrevious(today));
        nextButton->SetActive(ShowsNext(today, Calendar::Today()));
    }).Unscaled();
    if (reward) reward->SetDateTime(today);
    const shell::MatchSaveRecord* save = mode.save();
    std::vector<int> completed;
    // Days count from 1 and the last day is included, so April asks the save about 1 to 30.
    for (int d = 1; d <= DaysInMonth(today.Year(), today.Month()); ++d) {
        if (save->DPIsCompletedDay(today, d)) completed.push_back(d);
    }
    const Month month = BuildMonth(today, Calendar::Today(), completed);
    // Dropped without UnSelected, since each cell is redrawn below. If it were kept, SelectDay
    // would call UnSelected on the old cell after its redraw and paint it in the normal colour,
    // even where it now shows a day not yet reached.
    currSelect = nullptr;
    for (size_t i = 0; i < days.size(); ++i) {
        const Cell& cell = month.cells[i];
        const Ref<UIDailyPuzzleDay>& day = days[i];
        // The node's name follows what the cell shows in this month: a hidden cell at index 0 is
        // "Cell0", and the cell of the 5th is "Day5" wherever it falls in the grid.
        day->GetNode().SetName(cell.state == DayState::Hidden ? "Cell" + std::to_string(i)
                                                              : "Day" + std::to_string(cell.day));
        switch (cell.state) {
            case DayState::Hidden:
                day->Deactive();
                break;
            case DayState::NotReached:
                day->NotReach(cell.day);
                break;
            case DayState::Completed:
                day->HaveComplete(cell.day);
                break;
            case DayState::Playable:
                day->Set(cell.day);
                break;
        }
    }
    // With no playable day an empty reference is passed, which leaves nothing selected and hides
    // both play buttons.
    SelectDay(month.choice ? days[*month.choice] : Ref<UIDailyPuzzleDay>{});
}

// Moves the selection to one cell: the old one is unmarked first, so tapping the selected cell
// again leaves it marked. An empty cell clears the selection.
void CalendarPopupBase::SelectDay(const Ref<UIDailyPuzzleDay>& cell) {
    if (currSelect) currSelect->UnSelected();
    currSelect = cell;
    if (!cell) {
        playButton->SetActive(false);
        playAdsButton->SetActive(false);
        return;
    }
    cell->Selected();
    const bool free = PlaysFree(UserProperty::Vip() != 0, today, cell->day, Calendar::Today());
    // Exactly one of the two buttons shows for a selected day, and only that one gets the new
    // text.
    playButton->SetActive(free);
    playAdsButton->SetActive(!free);
    const std::string text = PlayLabel(today, cell->day);
    if (free && playText) playText->SetText(text);
    if (!free && playAdsText) playAdsText->SetText(text);
}

void CalendarPopupBase::OnPlayButtonClick() {
    if (!currSelect) return;
    Match3::ShellServices::Ins().ShufflePoolObjects(true);
    // Year and month come from the month on screen and the day from the cell. With 30 April on
    // screen and the 12th selected, the date is 12 April.
    DailyPuzzleDefine::day = DateTime(today.Year(), today.Month(), currSelect->day);
    // Drawn anew at each press, so the same day need not get the same level twice.
    DailyPuzzleDefine::level = Random::Range(50, 101);
    // Without lives the mode's life shop is called in place of the play popup; the calendar closes
    // either way. The date and level are already set by then.
    if (NoLives(mode.save())) {
        mode.lifeShop(true, false);
    } else {
        mode.showPlay(true, false);
    }
    Hide();
}

// Passes the claim on to the strip, which makes all the tests; without a strip nothing is claimed.
void CalendarPopupBase::ClaimReward(int numDay) {
    if (reward) reward->ClaimReward(numDay);
}

void PlayPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("levelText", levelText);
    f.Optional("bg", bg);
    f.Action("PlayBtnClick", &PlayPopupBase::PlayBtnClick);
    f.Action("OnBackButtonClick", &PlayPopupBase::OnBackButtonClick);
}

void PlayPopupBase::SetParams(bool home, bool restart) {
    inHome = home;
    isRestart = restart;
    // The background shows only when the popup was not opened from home.
    if (bg) bg->SetActive(!inHome);
}

void PlayPopupBase::OnShow() {
    BasePopup::OnShow();
    // Reads the date that the calendar stored, so that date must be set before this popup is
    // shown.
    levelText->SetText(DailyPuzzleDefine::day.Format("MMMM dd"));
    mode.clearPlaySpace();
    UserProperty::userContLose.Set(0);
    // A reference to the static isShow of the mode's own popup class, so others can ask whether it
    // is open without holding the popup. OnHide must clear it.
    shown = true;
}

void PlayPopupBase::OnHide() {
    BasePopup::OnHide();
    shown = false;
}

void PlayPopupBase::PlayBtnClick() {
    // Set before the test for lives, so the flag is also on when the life shop opens instead of
    // the level.
    Match3::ShellServices::Ins().SetDPMode(true);
    Hide();
    // Lives are tested at the press itself; the calendar's earlier test only decided whether to
    // open this popup.
    if (NoLives(mode.save())) {
        mode.lifeShop(false, isRestart);
        return;
    }
    mode.enter(inHome, isRestart);
}

void PlayPopupBase::OnBackButtonClick() {
    Hide();
    // From home, closing is enough, because home was never left; otherwise the mode has to lead
    // the player back there.
    if (!inHome) mode.leave(isRestart);
}

// Both must hold: no life left and no protection time left. With 0 lives and 90 seconds of
// protection it is false; with 0 lives and 0 seconds it is true. A null save counts as no
// protection.
bool NoLives(const shell::MatchSaveRecord* save) {
    return Life::Value() <= 0 && (!save || save->healthProtectTime.DiffSeconds() <= 0);
}

void CoverTheWay(const ShellMode& shell, bool isRestart, const std::string& placement) {
    if (isRestart) tilematch::shell::AdsLevelHandler::CheckInterstitialAds(shell, placement, {});
    tilematch::shell::MatchLoadingPopup::Show(shell, 5, {});
}

void RecordWin(const CalendarMode& mode) {
    // The stored date lives only for the run and starts at its default; a win with no chosen day
    // counts for today.
    const DateTime day = DailyPuzzleDefine::day == DateTime() ? Calendar::Today() : DailyPuzzleDefine::day;
    mode.recordWin(day);
}

} // namespace tilematch::dailypuzzle

namespace {

using tilematch::dailypuzzle::CalendarMode;

// The coins of a milestone chest, by its day count; the remote keys' numbers differ from the counts.
template <class Remote, class Config>
int MilestoneCoins(int numDay, const Config& config) {
    const std::optional<std::string_view> key = tilematch::dailypuzzle::MilestoneKey(numDay);
    // Leaves before the choice below, whose last case takes any count other than 3 and 7.
    if (!key) return 0;
    // Past the key test the count is 3, 7 or 25, so 25 falls to the last case. A count of 7 takes
    // dailyPuzzleWins10Coins: the number in the field's name is not the day count.
    const int fallback = numDay == 3   ? config.dailyPuzzleWins3Coins
                         : numDay == 7 ? config.dailyPuzzleWins10Coins
                                       : config.dailyPuzzleWins30Coins;
    return Remote::GetInt(std::string(*key), fallback);
}

} // namespace

namespace Match3::Feature::DailyPuzzle {
REGISTER_CLASS(DailyPuzzlePopup);
REGISTER_CLASS(DailyPuzzlePlayPopup);
REGISTER_CLASS(UIDailyPuzzleButton);

const CalendarMode& CalendarModeOf() {
    // Built once and kept until the program ends, because popups hold a reference to it and the
    // strip holds its address. The entries are plain function pointers, so these lambdas cannot
    // capture anything; what they need must come in as arguments or from a singleton.
    static const CalendarMode mode{
        .save = []() -> tilematch::shell::MatchSaveRecord* { return Match3SaveData::Ins().Get(); },
        .chestCoins = [](int numDay) { return MilestoneCoins<RemoteConfigManager>(numDay, *Match3GameConfig::Ins()); },
        .openChest =
            [](int numDay, int coins, const std::function<void()>& record) {
                // The claim is not recorded here: it travels with the coins to the chest popup as
                // `record`.
                ChestPopup::Open(ChestRewardType::DAILYPUZZLE, coins, numDay, record);
            },
        .lifeShop = [](bool inHome, bool isRestart) { ShopLifePopup::Show(true, true, inHome, isRestart); },
        .showPlay = [](bool inHome, bool isRestart) { DailyPuzzlePlayPopup::Show(inHome, isRestart); },
        .clearPlaySpace = [] { GameBroker::ClearPlaySpace(); },
        .enter =
            [](bool inHome, bool isRestart) {
                // The cover goes up first, so the view and the level change beneath it.
                tilematch::dailypuzzle::CoverTheWay(tilematch::kMatch3Shell, isRestart, "end");
                if (inHome) InGameView::Show();
                GameBroker::ClearPlaySpace();
                GameBroker::EnterLevel(isRestart, false);
            },
        .leave =
            [](bool isRestart) {
                tilematch::dailypuzzle::CoverTheWay(tilematch::kMatch3Shell, isRestart, "end");
                MainView::Show();
            },
        .recordWin =
            [](DateTime day) {
                const Ref<Match3SaveData> save = Match3SaveData::Ins();
                // Groups the user data, which holds the coins, with the mode's save, which holds
                // the day. Both changes must be made while this object lives, or the coins and the
                // solved mark could be saved apart.
                const zelto::LocalData::Together together({zelto::UserData::Ins(), save});
                const int coins =
                    RemoteConfigManager::GetInt("win_puzzle_gold", Match3GameConfig::Ins()->dailyPuzzleWinCoins);
                zelto::UserData::AddStat(UserProperty::UserCoin.id, coins);
                zelto::UserData::Ins()->dirty = true;
                // The same date gives both the month and the day number: 5 March marks day 5 of
                // March.
                save->DPCompleteDay(day, day.Day());
            },
    };
    return mode;
}

} // namespace Match3::Feature::DailyPuzzle

namespace Ziriz2::Feature::DailyPuzzle {
REGISTER_CLASS(DailyPuzzlePopup);
REGISTER_CLASS(DailyPuzzlePlayPopup);
REGISTER_CLASS(UIDailyPuzzleButton);

ShowRewardTrigger MilestoneReveal(int numDay) {
    if (numDay == 7) return ShowRewardTrigger::dailyPuzzle2;
    if (numDay == 25) return ShowRewardTrigger::dailyPuzzle3;
    return ShowRewardTrigger::dailyPuzzle1;
}

// The same table for the pair mode. Its money is the app's cash, so the records grouped for a save
// are the currency and the mode's save, and its claimed chests keep their closed picture.
const CalendarMode& CalendarModeOf() {
    static const CalendarMode mode{
        .save = []() -> tilematch::shell::MatchSaveRecord* { return MatchSaveData::Ins().Get(); },
        .chestCoins = [](int numDay) { return MilestoneCoins<RemoteConfigManager>(numDay, *MatchGameConfig::Ins()); },
        // The pair's coins are the app's cash; the chest is credited with its claim, then only shown.
        .openChest =
            [](int numDay, int coins, const std::function<void()>& record) {
                {
                    // The inner block ends this grouping before the reveal is built, so the cash
                    // and the claim are complete whether or not the popup appears.
                    const zelto::LocalData::Together together(
                        {zelto::UserCurrency::Ins(), Ref<zelto::BaseUserData>(MatchSaveData::Ins().Get())});
                    Cash::AddValue(coins, "daily_puzzle", "velmire_pair");
                    // An empty std::function throws when called, so a chest opened without a claim
                    // to record skips this.
                    if (record) record();
                }
                // The reveal only shows the cash; closing it closes the calendar too.
                CurrencyReward cash;
                cash.contentId = Cash::Currency()->Id();
                cash.amount = {static_cast<float>(coins), static_cast<float>(coins)};
                // Closing the reveal hides the other popups only if one was really shown; with no
                // popup the calendar stays open.
                if (const Ref<ShowRewardPopup> popup = ShowRewardPopup::Show(
                        RewardDetail::ForDisplay({RewardObject(cash)}), MilestoneReveal(numDay))) {
                    popup->onHide = {popup, [] { Popups::HideAll(); }};
                }
            },
        // The pair's life shop opens nothing.
        .lifeShop = [](bool, bool) {},
        .showPlay = [](bool inHome, bool isRestart) { DailyPuzzlePlayPopup::Show(inHome, isRestart); },
        .clearPlaySpace = [] { GameBroker::ClearPlaySpace(); },
        .enter =
            [](bool inHome, bool isRestart) {
                tilematch::dailypuzzle::CoverTheWay(tilematch::kZiriz2Shell, isRestart, "restart_level");
                if (inHome) InGameView::Show();
                GameBroker::ClearPlaySpace();
                GameBroker::EnterLevel(isRestart, true);
            },
        .leave =
            [](bool isRestart) {
                tilematch::dailypuzzle::CoverTheWay(tilematch::kZiriz2Shell, isRestart, "quit_level");
                MainView::Show();
            },
        .recordWin =
            [](DateTime day) {
                const Ref<MatchSaveData> save = MatchSaveData::Ins();
                // Cash lives in the currency record, so that one is grouped with the save here.
                // The group must outlive both the credit and the day's mark.
                const zelto::LocalData::Together together(
                    {zelto::UserCurrency::Ins(), Ref<zelto::BaseUserData>(save.Get())});
                Cash::AddValue(
                    RemoteConfigManager::GetInt("win_puzzle_gold", MatchGameConfig::Ins()->dailyPuzzleWinCoins),
                    "daily_puzzle", "velmire_pair");
                save->DPCompleteDay(day, day.Day());
            },
        .keepsClosedChests = true,
    };
    return mode;
}

} // namespace Ziriz2::Feature::DailyPuzzle
