/*
 * Keeps the weekly score, sends it to the world and country boards, opens a chest per hundred
 * levels and, for the pair mode, begins a new week when the deadline has passed. The Boards
 * functions hold the logic and take the mode; the two namespaces at the end bind them to one mode
 * and add the scene components that call them. The gem level lives in each mode's own record,
 * whereas the leaderboard level and the reward checkpoint are player properties that both modes
 * share. Gem and leaderboard level together are measured against the checkpoint.
 */
#include "games/tilematch/leaderboard/LeaderboardHandler.h"

#include "app/shell/player/UserProperty.h"
#include "app/shell/widgets/UIOtherProgressBar.h"
#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/device/ApplicationHelper.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "framework/store/leaderboards/Leaderboard.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/mode/PairDefines.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/PairChestPopup.h"
#include "games/tilematch/shell/Lives.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace tilematch::leaderboard {

namespace {

zelto::BoardIds Ids(const BoardMode& mode) {
    // Built anew for each upload, so a country found in the meantime counts from the next call on.
    return std::vector<std::string>{std::string(mode.world), Boards::CountryBoard(mode)};
}

} // namespace

std::string Boards::CountryBoard(const BoardMode& mode) {
    // The qualified name is needed: a plain CountryBoard would find this member first and not the
    // free rule.
    return tilematch::leaderboard::CountryBoard(UserProperty::CountryLeaderboardId())
        .value_or(std::string(mode.country));
}

void Boards::AddLeaderboardScore(const BoardMode& mode, int score) {
    shell::MatchSaveRecord& save = RecordOf(mode);
    // The rule works on a copy, so each level can be compared with the stored one and written only
    // if it moved.
    BoardLevels levels{.gems = save.CurGemsLevel, .leaderboard = UserProperty::curLeaderboardLevel()};
    AddLevels(levels, score);
    if (levels.gems != save.CurGemsLevel) {
        save.CurGemsLevel = levels.gems;
        // The triple mode's record is written with the level's own save; marked so that no later write leaves it
        // out. The pair mode's goes now.
        save.dirty = true;
        if (mode.fork == Fork::Pair) save.Save();
    }
    if (levels.leaderboard != UserProperty::curLeaderboardLevel()) {
        UserProperty::curLeaderboardLevel.Set(levels.leaderboard);
        // The leaderboard level belongs to the user data, not to the mode's record, and so needs
        // its own dirty mark.
        zelto::UserData::Ins()->dirty = true;
    }
    // Runs even when neither level moved; callers that pass a score of 0 use this to send the
    // current standing.
    SubmitWeeklyScore(mode, levels.leaderboard);
}

// Here score is a leaderboard level. It goes through the same Total as a submitted score, so both
// agree.
int Boards::GetPlayerScore(const BoardMode& mode, int score) {
    return Total({.gems = RecordOf(mode).CurGemsLevel, .leaderboard = score});
}

void Boards::SubmitWeeklyScore(const BoardMode& mode, int score) {
    const BoardLevels levels{.gems = RecordOf(mode).CurGemsLevel, .leaderboard = score};
    if (!Submits(levels, UserProperty::IsFirstChangeName() != 0)) return;
    // Nobody waits for the upload and a failure is dropped; a later one carries the whole total
    // again, not an increment. The total must not be negative, or the cast would make it huge.
    zelto::Leaderboard::SubmitScoreAsync(Ids(mode), static_cast<uint64_t>(Total(levels)), "", false).IgnoreFailure();
}

// The coroutine keeps mode as a reference while suspended, so pass one of the constant tables, not
// a temporary.
Task<> Boards::SubmitPlayerData(const BoardMode& mode) {
    // Uploads carry the avatar only; a row without a badge id shows the row's own picture.
    const PlayerMetadata metadata{.avatarId = static_cast<int>(UserProperty::playerAvatarId()), .gemsCollectionId = 0};
    co_await zelto::Leaderboard::UpdateUserData(Ids(mode), WriteMetadata(metadata));
}

int64_t Boards::RewardAmount(const BoardMode& mode, int coins) {
    // A rate of 0 or less means plain coins. At a rate of 10, 50 coins become 500; widening before
    // the multiplication keeps the product from overflowing an int.
    return mode.shell.cashPerCoin > 0 ? int64_t{coins} * mode.shell.cashPerCoin : coins;
}

// A missing reply and a failed lookup both store the mode's default board, replacing an id found
// earlier. The lookup's failure is not passed on, so an awaiting caller carries on.
Task<> Boards::FindCountry(const BoardMode& mode) {
    std::string id;
    try {
        const std::optional<GeoCountry> reply = co_await ApplicationHelper::GetGeoCountry();
        // An empty country counts as no reply: the service refuses an empty board id.
        const std::optional<std::string> board =
            reply ? tilematch::leaderboard::CountryBoard(reply->country) : std::optional<std::string>{};
        id = board.value_or(std::string(mode.country));
        UserProperty::SetCountryLeaderboardId(id);
        Log::Info("{}{} ------", mode.countryLog, id);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        id = std::string(mode.country);
        UserProperty::SetCountryLeaderboardId(id);
        Log::Info("{}{} ------", mode.countryFailedLog, id);
    }
}

void CheckLeaderboardProgressBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("coinRewardText", coinRewardText);
    f.Optional("ProgressText", ProgressText);
}

void CheckLeaderboardProgressBase::OnCreate() {
    // Read once at creation, so a remote value that arrives later does not change this component's
    // reward.
    leaderboardCoinReward = zelto::RemoteConfig::GetInt("leaderboard_reward", mode.config().coinReward);
}

void CheckLeaderboardProgressBase::OnEnable() {
    ShowProgress();
}

void CheckLeaderboardProgressBase::ShowProgress() {
    const int gems = RecordOf(mode).CurGemsLevel;
    const int sum = gems + UserProperty::curLeaderboardLevel();
    const int checkPoint = UserProperty::LBRewardCheckPoint();
    // The bar covers the hundred levels below the checkpoint: with a checkpoint of 400 and a sum
    // of 350 it gets 350 - 300 = 50.
    ShowBar(static_cast<float>(sum - (checkPoint - 100)));
    if (coinRewardText) coinRewardText->SetText(std::to_string(Boards::RewardAmount(mode, leaderboardCoinReward)));
    // The pair mode counts its gem level alone here.
    const int shown = mode.fork == Fork::Pair ? gems : sum;
    // With 320 gem levels, 30 leaderboard levels and a checkpoint of 400, the pair mode reads
    // 320/400 and the triple mode 350/400, though both bars stand at 50.
    if (ProgressText) ProgressText->SetText(std::to_string(shown) + "/" + std::to_string(checkPoint));
    CheckLeaderboardReward();
}

void CheckLeaderboardProgressBase::CheckLeaderboardReward() {
    // Reaching the checkpoint exactly already pays.
    if (RecordOf(mode).CurGemsLevel + UserProperty::curLeaderboardLevel() < UserProperty::LBRewardCheckPoint()) return;
    // The chest and the checkpoint it pays for are saved together.
    const auto record = [] { UserProperty::LBRewardCheckPoint.Set(UserProperty::LBRewardCheckPoint() + 100); };
    if (mode.fork == Fork::Pair) {
        // The pair mode's own chest, paying Cash at the mode's rate to a coin.
        Ziriz2::ChestPopup::Open(Ziriz2::ChestRewardType::LEADERBOARD,
                                 static_cast<int>(Boards::RewardAmount(mode, leaderboardCoinReward)), record);
    } else {
        Match3::ChestPopup::Open(Match3::ChestRewardType::LEADERBOARD, leaderboardCoinReward, 0, record);
    }
    // Redraws and checks again, so one large gain can open several chests: a sum of 620 at
    // checkpoint 400 pays at 400, 500 and 600 and stops at 700. The recursion ends only if record
    // has raised the checkpoint by the time Open returns.
    ShowProgress();
}

template <const BoardMode& Mode, class Bar>
void CheckLeaderboardProgressOf<Mode, Bar>::Describe(Fields& f) {
    CheckLeaderboardProgressBase::Describe(f);
    f.Optional("uiProgressbar", uiProgressbar);
}

template <const BoardMode& Mode, class Bar>
void CheckLeaderboardProgressOf<Mode, Bar>::ShowBar(float cur) {
    if (uiProgressbar) uiProgressbar->SetPercent(cur, 100, 0, 0);
}

template class CheckLeaderboardProgressOf<kTripleBoards, Match3::UICustomProgressbar>;
template class CheckLeaderboardProgressOf<kPairBoards, Ziriz2::UICustomProgressbar>;

} // namespace tilematch::leaderboard

namespace Match3::Feature::FLeaderboard {

REGISTER_CLASS(GetCountryLeaderboardId);
REGISTER_CLASS(CheckLeaderboardTime);
REGISTER_CLASS(CheckLeaderboardProgress);

using namespace tilematch::leaderboard;

// Returns the task so that GetCountry can wait for it; the pair mode's namesake starts the upload
// and returns nothing.
Task<> LeaderboardHandler::SubmitPlayerData() {
    return Boards::SubmitPlayerData(kTripleBoards);
}

Task<> GetCountryLeaderboardId::GetCountry() {
    co_await Boards::FindCountry(kTripleBoards);
    // The avatar reaches the country board just found.
    co_await LeaderboardHandler::SubmitPlayerData();
}

void GetCountryLeaderboardId::OnStart() {
    GetCountry().IgnoreFailure();
}

void CheckLeaderboardTime::OnCreate() {
    // Only a player of this mode has a record; making one here would shuffle its tile pools at boot.
    if (UserProperty::IsFirstChangeName() == 0 || zelto::LocalData::Stored<Match3SaveData>().IsNull()) return;
    LeaderboardHandler::AddLeaderboardScore(0);
}

} // namespace Match3::Feature::FLeaderboard

namespace Ziriz2::Feature::FLeaderboard {

REGISTER_CLASS(GetCountryLeaderboardId);
REGISTER_CLASS(CheckLeaderboardTime);
REGISTER_CLASS(CheckLeaderboardProgress);

using namespace tilematch::leaderboard;

void LeaderboardHandler::SubmitPlayerData() {
    Boards::SubmitPlayerData(kPairBoards).IgnoreFailure();
}

Task<> GetCountryLeaderboardId::GetCountry() {
    return Boards::FindCountry(kPairBoards);
}

void GetCountryLeaderboardId::OnStart() {
    GetCountry().IgnoreFailure();
}

namespace {

// 0 once passed; an unset deadline is long past.
int SecondsLeft() {
    // Fractions are dropped, so 0.9 seconds left already counts as passed. Ask HasRecord first,
    // since this goes through MatchSaveData::Ins().
    return static_cast<int>(std::trunc(std::max(MatchSaveData::Ins()->leaderboardTime.DiffSeconds(), 0.0)));
}

// A player who never opened the pair mode has no record, and making one here would shuffle its tile pools.
bool HasRecord() {
    static bool stored = false;
    // Only a yes is remembered. This is asked every frame, and the player may still open the mode
    // during the session, so a no has to be looked up again.
    if (!stored) stored = !zelto::LocalData::Stored<MatchSaveData>().IsNull();
    return stored;
}

} // namespace

void CheckLeaderboardTime::OnStart() {
    if (!HasRecord()) return;
    Log::Info("------------- Leaderboard Remaintime: {} ---------------", SecondsLeft());
}

void CheckLeaderboardTime::OnUpdate() {
    // One new week per passed deadline: the check waits for the deadline it has asked for.
    if (rearm.IsRunning() || !HasRecord()) return;
    if (SecondsLeft() > 0) return;
    // With no weekly level there is nothing to clear: the player gets a deadline and a capped
    // checkpoint, and MatchLevel stays as it is.
    if (UserProperty::curLeaderboardLevel() < 1) {
        SetLeaderboardRemainTime();
        LeaderboardHandler::AddLeaderboardScore(0);
        CheckLeaderboardProgress();
        Log::Info("------------- Leaderboard Time Init: {} ---------------", SecondsLeft());
        return;
    }
    // Cleared before AddLeaderboardScore, so that its submit works with the new week's level and
    // not with last week's.
    UserProperty::curLeaderboardLevel.Set(0);
    UserProperty::MatchLevel.Set(301);
    zelto::UserData::Ins()->dirty = true;
    LeaderboardHandler::AddLeaderboardScore(0);
    SetLeaderboardRemainTime();
    CheckLeaderboardProgress();
    Log::Info("------------- Leaderboard Time Reset: {} ---------------", SecondsLeft());
}

void CheckLeaderboardTime::SetLeaderboardRemainTime() {
    // The weekday is taken in UTC, so the count of days does not depend on the device's time zone.
    SetTime(DaysToWeekEnd(Calendar::UtcNow().Weekday()));
}

void CheckLeaderboardTime::SetTime(int day) {
    MatchSaveData& save = *MatchSaveData::Ins();
    // The deadline reads as passed until the task has set the new one. Keeping the task in rearm
    // is what stops OnUpdate from resetting again in those frames; should it end without a
    // deadline, the next frame asks anew.
    save.leaderboardTime = zelto::SynchronizableTime(0);
    rearm = GrowTimeHelper::UpdateTimeByDay(save.leaderboardTime, day);
    rearm.IgnoreFailure();
}

void CheckLeaderboardTime::CheckLeaderboardProgress() {
    // Only ever lowers the checkpoint: 700 becomes 400, while 300 stays. Otherwise a player whose
    // sum has just lost the weekly levels would have to climb back to the old mark before the next
    // chest.
    if (UserProperty::LBRewardCheckPoint() <= 400) return;
    UserProperty::LBRewardCheckPoint.Set(400);
    zelto::UserData::Ins()->dirty = true;
}

} // namespace Ziriz2::Feature::FLeaderboard
