#include "games/tilematch/leaderboard/LeaderboardHandler.h"

#include "app/shell/player/UserProperty.h"
#include "app/shell/widgets/UIOtherProgressBar.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "framework/core/device/ApplicationHelper.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "framework/store/leaderboards/Leaderboard.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3::Feature::FLeaderboard {

REGISTER_CLASS(GetCountryLeaderboardId);
REGISTER_CLASS(CheckLeaderboardTime);
REGISTER_CLASS(CheckLeaderboardProgress);

using namespace tilematch::leaderboard;

namespace {

zelto::BoardIds Boards() {
    return std::vector<std::string>{std::string(GameDefine::kWeeklyWorldLeaderboardId),
                                    LeaderboardHandler::CountryBoard()};
}

int RewardSum() {
    return Match3SaveData::Ins()->CurGemsLevel + UserProperty::curLeaderboardLevel();
}

} // namespace

std::string LeaderboardHandler::CountryBoard() {
    return tilematch::leaderboard::CountryBoard(UserProperty::CountryLeaderboardId())
        .value_or(std::string(GameDefine::kWeeklyCountryLeaderboardId));
}

void LeaderboardHandler::AddLeaderboardScore(int score) {
    const Ref<Match3SaveData> save = Match3SaveData::Ins();
    BoardLevels levels{.gems = save->CurGemsLevel, .leaderboard = UserProperty::curLeaderboardLevel()};
    AddLevels(levels, score);
    // The record is written with the level's own save; marked here so that no later write leaves it out.
    if (levels.gems != save->CurGemsLevel) {
        save->CurGemsLevel = levels.gems;
        save->dirty = true;
    }
    if (levels.leaderboard != UserProperty::curLeaderboardLevel()) {
        UserProperty::curLeaderboardLevel.Set(levels.leaderboard);
        zelto::UserData::Ins()->dirty = true;
    }
    SubmitWeeklyScore(levels.leaderboard);
}

int LeaderboardHandler::GetPlayerScore(int score) {
    return Total({.gems = Match3SaveData::Ins()->CurGemsLevel, .leaderboard = score});
}

void LeaderboardHandler::SubmitWeeklyScore(int score) {
    const BoardLevels levels{.gems = Match3SaveData::Ins()->CurGemsLevel, .leaderboard = score};
    if (!Submits(levels, UserProperty::IsFirstChangeName() != 0)) return;
    zelto::Leaderboard::SubmitScoreAsync(Boards(), static_cast<uint64_t>(Total(levels)), "", false).IgnoreFailure();
}

Task<> LeaderboardHandler::SubmitPlayerData() {
    // Uploads carry the avatar only; a row without a badge id shows the row's own picture.
    const RowMetadata metadata{.avatarId = static_cast<int>(UserProperty::playerAvatarId()), .gemsCollectionId = 0};
    co_await zelto::Leaderboard::UpdateUserData(Boards(), WriteMetadata(metadata));
}

Task<> GetCountryLeaderboardId::GetCountry() {
    const std::optional<GeoCountry> reply = co_await ApplicationHelper::GetGeoCountry();
    // An empty country counts as no reply: the service refuses an empty board id.
    const std::optional<std::string> board =
        reply ? tilematch::leaderboard::CountryBoard(reply->country) : std::optional<std::string>{};
    const std::string id = board.value_or(std::string(GameDefine::kWeeklyCountryLeaderboardId));
    UserProperty::SetCountryLeaderboardId(id);
    Log::Info("--- Get country leaderboard Id: {} ------", id);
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

void CheckLeaderboardProgress::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("uiProgressbar", uiProgressbar);
    f.Optional("coinRewardText", coinRewardText);
    f.Optional("ProgressText", ProgressText);
}

void CheckLeaderboardProgress::OnCreate() {
    leaderboardCoinReward =
        zelto::RemoteConfig::GetInt("leaderboard_reward", Match3GameConfig::Ins()->leaderboardCoinReward);
}

void CheckLeaderboardProgress::OnEnable() {
    ShowProgress();
}

void CheckLeaderboardProgress::ShowProgress() {
    const int sum = RewardSum();
    const int checkPoint = UserProperty::LBRewardCheckPoint();
    if (uiProgressbar) uiProgressbar->SetPercent(static_cast<float>(sum - (checkPoint - 100)), 100, 0, 0);
    if (coinRewardText) coinRewardText->SetText(std::to_string(leaderboardCoinReward));
    if (ProgressText) ProgressText->SetText(std::to_string(sum) + "/" + std::to_string(checkPoint));
    CheckLeaderboardReward();
}

void CheckLeaderboardProgress::CheckLeaderboardReward() {
    if (RewardSum() < UserProperty::LBRewardCheckPoint()) return;
    // The chest and the checkpoint it pays for are saved together.
    ChestPopup::Open(ChestRewardType::LEADERBOARD, leaderboardCoinReward, 0,
                     [] { UserProperty::LBRewardCheckPoint.Set(UserProperty::LBRewardCheckPoint() + 100); });
    ShowProgress();
}

} // namespace Match3::Feature::FLeaderboard
