/*
 * Drives water sort's money ladder from tier start to payout, with the run's state held twice: in
 * the static fields of StreakGameSession and in the saved record. StartMode, CompleteCurrentTier
 * and ResetStreak change both, while LoadStreakData copies the save over the session. The ladder
 * popups call back into this code, and their callbacks take a rung, start the next level or lead
 * to ClaimCurrentThreshold. A claim pays through PayAndEndRun, which ends only the saved run; the
 * session is cleared later, when the rank-up popup hides and the player goes home.
 */
#include "games/watersort/streak/StreakManager.h"

#include <algorithm>
#include <charconv>

#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakPopup.h"
#include "app/features/streak/StreakRungList.h"
#include "app/features/streak/StreakTrackingDefine.h"
#include "app/shell/items/Booster.h"
#include "app/shell/leaderboard/CashLeaderboard.h"
#include "app/shell/leaderboard/LeaderboardRankUpPopup.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/player/Currencies.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/currencies/UserCurrency.h"
#include "framework/services/analytics/TrackingManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/watersort/popups/LoadingPopup.h"
#include "games/watersort/popups/StreakPopups.h"
#include "games/watersort/screens/MainView.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/sound/WaterSortSound.h"
#include "games/watersort/streak/WaterSortStreakSaveData.h"
#include "games/watersort/tracking/TrackingHandler.h"

namespace CoreKavo {

using Feature::Streak::StreakConfig;
using Feature::Streak::StreakGameSession;
using Feature::Streak::StreakPopup;

namespace StreakRules {

// Cuts the text at each comma and trims spaces from each piece. "4" gives 4, 4, 4 and "5, 2,1"
// gives 5, 2, 1, while "1,2" and "3," give nothing, the latter because its last piece is empty.
std::optional<std::array<int, 3>> ParseBoosterValues(std::string_view text) {
    std::vector<int> values;
    while (true) {
        const size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character it can't use, so the end must be compared too:
        // "3x" parses a 3 but leaves the x, and is refused. A number too large for int is refused
        // through the error code.
        if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
        values.push_back(value);
        // Leaving here matters: npos + 1 wraps to 0, so the step below would remove nothing and
        // the loop would never end.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (values.size() == 1) return std::array{values[0], values[0], values[0]};
    if (values.size() == 3) return std::array{values[0], values[1], values[2]};
    return std::nullopt;
}

bool ShowAdsAfterWin(int selectedMode, int currentStreak, const std::vector<int>& freeSteps,
                     const std::vector<int>& rewardedSteps) {
    // A mode without a list gives a null pointer and so no ad. The match is exact: with 3, 6, 9 a
    // streak of 3 shows one and a streak of 4 does not.
    const std::vector<int>* steps = selectedMode == 0 ? &freeSteps : selectedMode == 1 ? &rewardedSteps : nullptr;
    return steps && std::ranges::find(*steps, currentStreak) != steps->end();
}

} // namespace StreakRules

namespace StreakManager {
namespace {

constexpr GameModeEnum Mode = GameModeEnum::WaterSort;

// Kept between wins, so a changed remote value takes effect only after ForgetAdSteps has emptied
// the lists.
std::vector<int> freeStreakAds;
std::vector<int> rewardedAdStreakAds;

// An empty list is read again at the next win.
const std::vector<int>& Steps(std::vector<int>& kept, const char* key, const char* fallback) {
    if (kept.empty()) kept = Feature::Streak::ParseRungList(zelto::RemoteConfig::GetString(key, fallback));
    return kept;
}

void SetBoosterAmount(BoosterType type, int amount) {
    if (const Ref<Booster> booster = Booster::GetBooster(type)) {
        // AddAmount is given the difference, so the tier's number replaces the stock instead of
        // topping it up: 5 held with a target of 3 passes -2.
        booster->AddAmount(amount - static_cast<int>(booster->Amount()));
    }
}

// Clears the session only. The saved run has been ended by PayAndEndRun by then if the claim was
// made with autoAddMoney; otherwise the save is left as it was.
void EndRunAndGoHome() {
    StreakGameSession::ResetAll();
    BackToHome();
}

} // namespace

std::string GetStreakName(int mode) {
    const auto* tier = StreakConfig::Ins()->GetTier(Mode, mode);
    return tier ? tier->name : "n/a";
}

// The run is started in the session and the save before the boosters are looked at, so a missing
// tier, an empty string or an unreadable one leaves the stock alone but still starts the run.
void StartMode(int mode) {
    TrackingHandler::OnStartStreak(GetStreakName(mode));
    StreakGameSession::StartMode(mode);
    WaterSortStreakSaveData::Ins()->StartMode(mode);
    const auto* tier = StreakConfig::Ins()->GetTier(Mode, mode);
    if (!tier || tier->boosterValueString.empty()) return;
    const auto values = StreakRules::ParseBoosterValues(tier->boosterValueString);
    if (!values) return;
    SetBoosterAmount(BoosterType::Undo, (*values)[0]);
    SetBoosterAmount(BoosterType::Shuffle, (*values)[1]);
    SetBoosterAmount(BoosterType::Tube, (*values)[2]);
}

// One-way: the save overwrites whatever the session held. The two pending flags of the save are
// not copied.
void LoadStreakData() {
    const Ref<WaterSortStreakSaveData> save = WaterSortStreakSaveData::Ins();
    StreakGameSession::selectedMode = save->SelectedMode;
    StreakGameSession::currentStreak = save->CurrentStreak;
    StreakGameSession::claimedCount = save->ClaimedCount;
    StreakGameSession::totalClaimedCash = save->TotalClaimedCash;
}

void CompleteCurrentTier() {
    const auto prizes = StreakConfig::Ins()->GetPrizes(Mode, StreakGameSession::selectedMode);
    // The session's count decides for both copies, and the return skips both increments, so this
    // guard can't make them drift apart.
    if (StreakGameSession::currentStreak > static_cast<int>(prizes.size())) return;
    ++StreakGameSession::currentStreak;
    WaterSortStreakSaveData::Ins()->AddToStreak(1);
}

bool CheckShowAds() {
    const int mode = StreakGameSession::selectedMode;
    static const std::vector<int> none;
    // Only the running tier's list is fetched; the other tier gets the empty list and its remote
    // key is not read.
    return StreakRules::ShowAdsAfterWin(
        mode, StreakGameSession::currentStreak, mode == 0 ? Steps(freeStreakAds, FreeStepsKey, FreeStepsDefault) : none,
        mode == 1 ? Steps(rewardedAdStreakAds, RewardedStepsKey, RewardedStepsDefault) : none);
}

void ForgetAdSteps() {
    freeStreakAds.clear();
    rewardedAdStreakAds.clear();
}

void PayAndEndRun(int cash, const std::string& source) {
    {
        // The braces end the group before the leaderboard call, so SubmitCash runs once the cash
        // and the ended run have both been set.
        const zelto::LocalData::Together together({zelto::UserCurrency::Ins(), WaterSortStreakSaveData::Ins()});
        WaterSortStreakSaveData::Ins()->ResetStreak();
        Cash::AddValue(cash, source, "WATER_SORT", true);
    }
    CashLeaderboard::SubmitCash();
}

// With a safe rung the order is claim popup, payment, rank-up popup, home. Without one, the
// you-lose popup's callback resets both copies of the run and goes home unpaid. When autoAddMoney
// is false the same popups appear, but nothing is paid and the saved run is not reset here.
void ClaimCurrentThreshold(bool autoAddMoney) {
    const Feature::Streak::StreakPrizeData* threshold = StreakGameSession::GetCurrentThreshold(false);
    if (!threshold) {
        YouLosePopup::Show({App, [] {
                                ResetStreak();
                                BackToHome();
                            }});
        return;
    }
    // Copied out as a number because the callbacks run later and should not depend on the
    // threshold pointer.
    const int money = threshold->money;
    const auto rankUp = [] {
        const Ref<LeaderboardRankUpPopup> popup = LeaderboardRankUpPopup::Show();
        popup->onHide = {App, [] { EndRunAndGoHome(); }};
    };
    ClaimRewardPopup::Show(money, "streak",
                           {App,
                            [money, autoAddMoney, rankUp] {
                                if (autoAddMoney) PayAndEndRun(money, "claim_streak");
                                rankUp();
                            }},
                           {App, [money, autoAddMoney, rankUp] {
                                // The second callback pays double: a rung of 50 adds 100, under
                                // its own source name.
                                if (autoAddMoney) PayAndEndRun(money * 2, "claim_streak_ads");
                                rankUp();
                            }});
}

int SafeMoney() {
    const Feature::Streak::StreakPrizeData* threshold = StreakGameSession::GetCurrentThreshold(false);
    return threshold ? threshold->money : 0;
}

void ResetStreak() {
    StreakGameSession::ResetAll();
    WaterSortStreakSaveData::Ins()->ResetStreak();
}

// When home is already on screen, hiding the popups is enough, and no loading popup or delay is
// started.
void BackToHome() {
    if (MainView::IsInMain()) {
        Popups::HideAll();
        return;
    }
    FadeLoadingController::ToggleConfettiRain(false);
    Popups::HideAll();
    // Shown after HideAll, which would otherwise take the loading popup down with the rest.
    LoadingPopup::Show({}, {}, 5);
    // The delay runs on unscaled time, so a slowed or paused game clock doesn't hold back the
    // return home.
    Tween::Delay(App, 4.5f, [] { MainView::Show(); }).Unscaled();
}

Ref<StreakPopup> ShowLadder() {
    WaterSortSound::PlayStreakBGMusic();
    return StreakPopup::Show({App, [] { WaterSortPhase::OnPlayButtonClick(); }});
}

// Both callbacks take the rung first, so the claim or the continuation already sees the won rung
// counted. onContinue is captured by value because it runs after this function has returned.
void DoCompleteTier(Callback<> onContinue) {
    StreakPopup::ShowCompleteStreak({App,
                                     [] {
                                         CompleteCurrentTier();
                                         ClaimCurrentThreshold(true);
                                     }},
                                    {App, [onContinue] {
                                         CompleteCurrentTier();
                                         onContinue();
                                     }});
}

void ShowCompleteStreak() {
    WaterSortSound::PlayStreakBGMusic();
    DoCompleteTier({App, [] { WaterSortPhase::OnPlayButtonClick(); }});
}

// Takes no rung: a lost run goes straight to the claim, which pays the last safe rung or shows the
// you-lose popup.
void ShowFailStreak() {
    WaterSortSound::PlayStreakBGMusic();
    // The ladder's fail flow says "fail" once its row has walked down.
    StreakPopup::ShowFailStreak({App, [] { ClaimCurrentThreshold(true); }}, {});
}

} // namespace StreakManager

} // namespace CoreKavo
