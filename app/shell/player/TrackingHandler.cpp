#include "app/shell/player/TrackingHandler.h"

#include "app/shell/connectivity/InternetGate.h"
#include "app/shell/player/UserProperty.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/services/partner/PocketOffer.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "platform/analytics/AttributionSdk.h"

namespace TrackingHandler {
namespace {

using pocket_offer::PocketOffer;

constexpr int AttributionLevelStep = 5;
// The season's experience that a won level or a played deal brings.
constexpr int SeasonPointsPerWin = 10;

void SendAfLevelAchieved(int level) {
    if (level < 1 || level % AttributionLevelStep != 0) return;
    const std::string fingerPrint = PocketOffer::DeviceFingerPrint();
    if (fingerPrint.empty()) return;
    platform::AttributionSdk::SendEvent(fmt::format("af_level_achieved_{}", level),
                                        {{"jwt", PocketOffer::Ins()->JWT()}, {"deviceFingerPrint", fingerPrint}});
}

} // namespace

int GameCountStartTracking() {
    return zelto::RemoteConfig::GetInt("game_count_start_tracking", 1);
}

int GameCountEndTracking() {
    return zelto::RemoteConfig::GetInt("game_count_end_tracking", 3);
}

void SendLevelStart() {
    InternetGate::LevelStarted();
}

void SendLevelEnd() {
    InternetGate::LevelEnded();
}

void SendLevelAchieved(int level) {
    PocketOffer::Ins()->SendTrackingLevel(std::to_string(level));
    SendAfLevelAchieved(level);
    RecordWin();
}

void RecordWin() {
    // On the disk at once, in the save of the game's own win where that is under way: a kill that keeps the won level
    // must not take the experience and the wins that it brought.
    const zelto::LocalData::Together together({zelto::UserData::Ins()});
    zelto::UserData::AddStat(UserProperty::SeasonPoints.id, SeasonPointsPerWin);
    zelto::UserData::AddStat(UserProperty::LevelsWon.id, 1);
    zelto::UserData::AddStat(UserProperty::BonusWins.id, 1);
}

} // namespace TrackingHandler
