/*
 * Lets rewarded ads win a level the player keeps losing. The static counts per mode hold the
 * losses, the paid ads and the time of the last one, so they outlive any single widget; `Refresh`
 * reads them to show or hide the offer. Each paid ad enters at `OnAdsRewarded`, which starts the
 * cool-down and, at the last ad needed, ends the level, raises the signal that pays the rewards
 * and then shows the completion. The base class fixes this order, while the mode classes supply
 * the configuration, save record, level counter and level end.
 */
#include "games/tilematch/popups/SkipLevelAds.h"

#include <algorithm>

#include "app/shell/player/UserProperty.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/widgets/UICountDownTime.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/config/RemoteConfigManager.h"
#include "games/tilematch/dailypuzzle/DailyPuzzleDefine.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/rewards/LevelCompletePopup.h"
#include "games/tilematch/shell/MatchSaveData.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/shell/ShellMode.h"
#include "games/tilematch/widgets/RewardAdsButtonExt.h"

namespace tilematch::popups {

namespace {
SkipLevelCounts tripleCounts;
SkipLevelCounts pairCounts;
} // namespace

// With a trigger of 3, the third loss brings the offer; a total of 0 ads turns it off however many
// losses there are.
bool SkipOffered(int levelFailed, int loseTrigger, int totalAds) {
    return levelFailed >= loseTrigger && totalAds > 0;
}

// With a stamp of 1000 and a gap of 30, a `now` of 1010 leaves 20 and 1030 leaves 0. A clock set
// back to 990 counts as no time passed and leaves 30; without the clamp it would leave 40.
float SkipCoolDownLeft(int64_t now, int64_t stamp, int gap) {
    if (stamp == 0) return 0;
    const int64_t left = gap - std::max<int64_t>(now - stamp, 0);
    return left > 0 ? static_cast<float>(left) : 0;
}

SkipLevelCounts& RewardAdsSkipLevel::Counts(const ShellMode& mode) {
    return mode.gameMode == GameModeEnum::Match ? pairCounts : tripleCounts;
}

// Only the losses start again; ads already watched toward a skip and the running cool-down stay.
void RewardAdsSkipLevel::RestartCurrentLevelFailed(const ShellMode& mode) {
    SkipLevelCounts& counts = Counts(mode);
    if (counts.currentLevelFailed > 0) counts.currentLevelFailed = 0;
}

void RewardAdsSkipLevel::AddLevelFailed(const ShellMode& mode) {
    ++Counts(mode).currentLevelFailed;
}

// Two names differ only in their first letter: `onAdsRewarded` is the signal sent out when a skip
// is granted, while the action `OnAdsRewarded` is the way in, for each ad that pays out.
void RewardAdsSkipLevel::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("uiRewardAdsButton", uiRewardAdsButton);
    f.Optional("uiCustomCountDownTime", uiCustomCountDownTime);
    f.Optional("countDownTimeGroup", countDownTimeGroup);
    f.Optional("inHome", inHome);
    f.Optional("onAdsRewarded", onAdsRewarded);
    f.Action("OnAdsRewarded", &RewardAdsSkipLevel::OnAdsRewarded);
}

int RewardAdsSkipLevel::TotalAds() const {
    return RemoteInt("total_ads_skip_level", 1);
}

void RewardAdsSkipLevel::OnStart() {
    Refresh();
}

// The offer is decided by losses and configuration alone. A running cool-down doesn't hide the
// button; `SetCountDownTime` locks it and shows the time left.
void RewardAdsSkipLevel::Refresh() {
    const SkipLevelCounts& counts = Counts(mode);
    if (!SkipOffered(counts.currentLevelFailed, RemoteInt("total_lose_trigger_skip", 3), TotalAds())) {
        if (uiRewardAdsButton) uiRewardAdsButton->GetNode().SetActive(false);
        if (countDownTimeGroup) countDownTimeGroup->SetActive(false);
        return;
    }
    if (uiRewardAdsButton) uiRewardAdsButton->GetNode().SetActive(true);
    WriteText();
    SetCountDownTime();
}

// `listening` keeps a repeated enable from adding the handlers twice, which would pay the rewards
// of one skip twice.
void RewardAdsSkipLevel::OnEnable() {
    if (listening) return;
    listening = true;
    if (uiCustomCountDownTime) uiCustomCountDownTime->onEndCountdown.Add(this, &RewardAdsSkipLevel::OnCountDownEnd);
    onAdsRewarded.Add(this, &RewardAdsSkipLevel::ApplyRewardUserProperty);
}

void RewardAdsSkipLevel::OnDisable() {
    if (!listening) return;
    listening = false;
    if (uiCustomCountDownTime) uiCustomCountDownTime->onEndCountdown.Remove(this);
    onAdsRewarded.Remove(this);
}

void RewardAdsSkipLevel::WriteText() {
    if (uiRewardAdsButton) uiRewardAdsButton->SetUIText(Counts(mode).currentAds, TotalAds());
}

// Needs all three parts of the widget, or does nothing. The group is hidden first, so the early
// returns leave no old countdown on screen.
void RewardAdsSkipLevel::SetCountDownTime() {
    if (!uiCustomCountDownTime || !uiRewardAdsButton || !countDownTimeGroup) return;
    countDownTimeGroup->SetActive(false);
    const SkipLevelCounts& counts = Counts(mode);
    if (counts.timeStampApplyReward == 0) return;
    const float left = SkipCoolDownLeft(Calendar::UtcNow().UnixSeconds(), counts.timeStampApplyReward,
                                        RemoteInt("skip_reward_ads_gap", 30));
    if (left <= 0) return;
    countDownTimeGroup->SetActive(true);
    uiCustomCountDownTime->StartWithDuration(left);
    // Locked until the count ends, however many ads load meanwhile.
    uiRewardAdsButton->IsCountDownDuration(true);
    uiRewardAdsButton->SetStatusUIRewardAdsButton(false);
}

void RewardAdsSkipLevel::OnCountDownEnd() {
    // The button then follows the ads again: unlocked with none loaded, a press would wait for an ad that never comes.
    if (uiRewardAdsButton) uiRewardAdsButton->IsCountDownDuration(false);
    if (countDownTimeGroup) countDownTimeGroup->SetActive(false);
}

// With a total of 2, the first ad makes the count 1 and only starts the cool-down; the second
// reaches 2 and grants the skip. The level must end before the signal pays, and the completion
// comes after it because it reads the level number the payment has raised. The count returns to 0
// for the next skip, and the time is stamped after every ad, the last one included.
void RewardAdsSkipLevel::OnAdsRewarded() {
    SkipLevelCounts& counts = Counts(mode);
    ++counts.currentAds;
    if (counts.currentAds >= TotalAds()) {
        EndLevel();
        onAdsRewarded();
        counts.currentAds = 0;
        const shell::MatchSaveRecord* record = Record();
        ShowCompletion(record ? record->star : 0);
    }
    counts.timeStampApplyReward = Calendar::UtcNow().UnixSeconds();
    SetCountDownTime();
    WriteText();
}

// A default `DateTime` means no day was chosen, and today is completed instead. The record gets
// both the date and its day of the month, so the 14th is passed with 14.
void RewardAdsSkipLevel::CompleteDailyPuzzle() const {
    // The day chosen on the calendar, which the skip has already paid for.
    if (shell::MatchSaveRecord* record = Record()) {
        const DateTime chosen = Match3::Feature::DailyPuzzle::DailyPuzzleDefine::day;
        const DateTime day = chosen == DateTime() ? Calendar::Today() : chosen;
        record->DPCompleteDay(day, day.Day());
    }
}

void RewardAdsSkipLevel::ApplyRewardUserProperty() {
    Match3::ShellServices& shell = Match3::ShellServices::Ins();
    shell::MatchSaveRecord* record = Record();
    // The stats and the record are written as one: a kill loses neither the level nor its pay.
    const Ref<zelto::UserData> user = zelto::UserData::Ins();
    // Must stay a named local declared before the first write: it lasts until the function returns
    // by either path, whereas an unnamed temporary would end on this very line.
    const zelto::LocalData::Together together({user, Ref<zelto::BaseUserData>(record)});
    const MatchSettings* settings = Settings();
    // A daily puzzle pays its own coin amount and marks the day, then returns, so the normal level
    // number isn't raised and no decor is given. In both branches the remote value wins over the
    // settings' amount, and 0 is the fallback when there are no settings.
    if (shell.DPMode()) {
        zelto::UserData::AddStat(UserProperty::UserCoin.id,
                                 RemoteInt("win_puzzle_gold", settings ? settings->dailyPuzzleWinCoins : 0));
        if (user) user->dirty = true;
        CompleteDailyPuzzle();
        return;
    }
    shell.EndGame();
    RaiseLevel();
    zelto::UserData::AddStat(UserProperty::UserDecor.id, settings ? settings->winDecorAmount : 0);
    zelto::UserData::AddStat(UserProperty::UserCoin.id,
                             RemoteInt("win_normal_gold", settings ? settings->winCoinAmount : 0));
    if (user) user->dirty = true;
    shell.ShufflePoolObjects(false);
    if (record) record->Save();
    UserProperty::Save();
}

} // namespace tilematch::popups

namespace Match3 {

REGISTER_CLASS(UIRewardAdsSkipLevel);

int UIRewardAdsSkipLevel::RemoteInt(std::string_view key, int defaultValue) const {
    return RemoteConfigManager::GetInt(key, defaultValue);
}

const tilematch::MatchSettings* UIRewardAdsSkipLevel::Settings() const {
    return Match3GameConfig::Ins();
}

tilematch::shell::MatchSaveRecord* UIRewardAdsSkipLevel::Record() const {
    return Match3SaveData::Ins().Get();
}

void UIRewardAdsSkipLevel::RaiseLevel() const {
    UserProperty::Match3Level.Set(UserProperty::Match3Level() + 1);
}

// With a game manager present, the win goes through it and the `SendLevelEnd` below is skipped;
// that call serves the case where there is no manager.
void UIRewardAdsSkipLevel::EndLevel() {
    // The level ends as won, and a lesson's open step with it.
    const Ref<GameBroker> broker = GameBroker::Ins();
    if (const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{}) {
        return manager->NotifyWinGame();
    }
    ShellServices::Ins().SendLevelEnd(-1, true, "");
}

// Hiding comes first, since the other order would hide the completion popup as well. The level
// passed on is the one already raised: after skipping level 12 it is 13.
void UIRewardAdsSkipLevel::ShowCompletion(int star) {
    Popups::HideAll();
    LevelCompletePopup::Show(UserProperty::Match3Level(), star, inHome, true);
}

} // namespace Match3

namespace Ziriz2 {

REGISTER_CLASS(UIRewardAdsSkipLevel);

int UIRewardAdsSkipLevel::RemoteInt(std::string_view key, int defaultValue) const {
    return RemoteConfigManager::GetInt(key, defaultValue);
}

const tilematch::MatchSettings* UIRewardAdsSkipLevel::Settings() const {
    return MatchGameConfig::Ins();
}

tilematch::shell::MatchSaveRecord* UIRewardAdsSkipLevel::Record() const {
    return MatchSaveData::Ins().Get();
}

// A stored level below 1 counts as 1, so 0 becomes 2 just as 1 does, and 7 becomes 8.
void UIRewardAdsSkipLevel::RaiseLevel() const {
    UserProperty::MatchLevel.Set(std::max(1, UserProperty::MatchLevel()) + 1);
}

// Unlike the triple mode, this one hides the popups here, so `ShowCompletion` doesn't. The manager
// is told to leave the level only when the widget isn't on the home screen.
void UIRewardAdsSkipLevel::EndLevel() {
    // The host popup goes first: its give-up must not stay live over the win.
    Popups::HideAll();
    GameBroker::Notify("EndGame");
    Match3::ShellServices::Ins().SendLevelEnd(-1, true, "");
    if (inHome) return;
    const Ref<GameBroker> broker = GameBroker::Ins();
    if (const Ref<GameManager> manager = broker ? broker->GetGameManager() : Ref<GameManager>{}) manager->LeaveLevel();
}

void UIRewardAdsSkipLevel::ShowCompletion(int star) {
    GameBroker::ShowCompleteLevel(true, star > 0, inHome, true);
}

} // namespace Ziriz2
