/*
 * Fills the two constant tables through which the shared board, profile and gem screens reach
 * their own mode. An entry is a plain value, a reference or a function pointer, so code holding a
 * BoardMode calls through it and needs no branch of its own for the bus, the configuration or the
 * stat. The small templates turn a mode's static broker and config singleton into free functions
 * whose signatures match those pointers.
 */
#include "games/tilematch/leaderboard/BoardMode.h"

#include "app/shell/player/UserProperty.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/leaderboard/ProfilePopup.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/PairDefines.h"
#include "games/tilematch/shell/Lives.h"

namespace tilematch::leaderboard {

namespace {

template <class Config>
BoardConfig ConfigOf() {
    // The lists go out as references into the singleton, so they live as long as it does;
    // coinReward is copied.
    const Config& config = *Config::Ins();
    return {config.avatarConfigs, config.gemsCollectionConfigs, config.bonusConfigs, config.leaderboardCoinReward};
}

// The table's pointer needs exactly this signature; the wrapper lets a broker's own differ as long
// as the call compiles.
template <class Broker>
void Subscribe(const std::string& scope, Component* owner, std::function<void()> handler) {
    Broker::Subscribe(scope, owner, std::move(handler));
}

template <class Broker>
void Unsubscribe(const std::string& scope, Component* owner) {
    Broker::Unsubscribe(scope, owner);
}

template <class Broker>
void Notify(const std::string& scope) {
    Broker::Notify(scope);
}

template <class Broker>
void FocusPage(const std::string& name) {
    Broker::FocusPage(name);
}

} // namespace

// Configuration and scope are functions, not values, so nothing reads the config singleton or the
// player's stats while globals are still being initialised.
const BoardMode kTripleBoards{
    .fork = Fork::Triple,
    .shell = kMatch3Shell,
    .world = Match3::GameDefine::kWeeklyWorldLeaderboardId,
    .country = Match3::GameDefine::kWeeklyCountryLeaderboardId,
    .countryLog = "--- Get country leaderboard Id: ",
    .countryFailedLog = "--- Get country leaderboard failed -- get default: ",
    .boardsPopup = "Match3_Leaderboard",
    .config = ConfigOf<Match3::Match3GameConfig>,
    .levelScope = [] { return UserProperty::Match3Level.Scope(); },
    .notify = Notify<Match3::GameBroker>,
    .focusPage = FocusPage<Match3::GameBroker>,
    .subscribe = Subscribe<Match3::GameBroker>,
    .unsubscribe = Unsubscribe<Match3::GameBroker>,
    .profileChanged = []() -> Event<>& { return Match3::Feature::FLeaderboard::ProfilePopup::onProfileChanged; },
};

const BoardMode kPairBoards{
    .fork = Fork::Pair,
    .shell = kZiriz2Shell,
    .world = Ziriz2::GameDefine::kWeeklyWorldLeaderboardId,
    .country = Ziriz2::GameDefine::kWeeklyCountryLeaderboardId,
    .countryLog = "T------ Get country leaderboard Id: ",
    .countryFailedLog = "T------ Get country leaderboard failed -- get default: ",
    .boardsPopup = "Match_Leaderboard",
    .config = ConfigOf<Ziriz2::MatchGameConfig>,
    .levelScope = [] { return UserProperty::MatchLevel.Scope(); },
    .notify = Notify<Ziriz2::GameBroker>,
    .focusPage = FocusPage<Ziriz2::GameBroker>,
    .subscribe = Subscribe<Ziriz2::GameBroker>,
    .unsubscribe = Unsubscribe<Ziriz2::GameBroker>,
    .profileChanged = []() -> Event<>& { return Ziriz2::Feature::FLeaderboard::ProfilePopup::onProfileChanged; },
};

// Hands out the live record, so a write through it changes the save; marking it dirty or saving it
// is left to the caller.
shell::MatchSaveRecord& RecordOf(const BoardMode& mode) {
    return shell::RecordOf(mode.shell);
}

} // namespace tilematch::leaderboard
