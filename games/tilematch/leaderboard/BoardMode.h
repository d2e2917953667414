// Where the two matching modes' weekly boards, profiles and gem collections differ: their board ids and log lines,
// their configuration's avatars, badges and bonuses, their level stat, their bus and their record. One
// implementation of each screen takes one of the two.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/leaderboard/LeaderboardRules.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class Component;
}

namespace tilematch::shell {
class MatchSaveRecord;
}

namespace tilematch::leaderboard {

// The configuration's lists that the boards read.
struct BoardConfig {
    const std::vector<Match3::AvatarConfig>& avatars;
    const std::vector<Match3::GemsCollectionConfig>& gems;
    const std::vector<Match3::BonusConfig>& bonuses;
    int coinReward;
};

struct BoardMode {
    Fork fork;
    const ShellMode& shell;
    std::string_view world;
    // The country board when no country is known.
    std::string_view country;
    // The country lookup's log lines, before the board id.
    std::string_view countryLog;
    std::string_view countryFailedLog;
    // The popup of the boards.
    std::string_view boardsPopup;
    BoardConfig (*config)();
    // The change scope of the mode's level stat.
    std::string (*levelScope)();
    void (*notify)(const std::string& scope);
    void (*focusPage)(const std::string& name);
    void (*subscribe)(const std::string& scope, Component* owner, std::function<void()> handler);
    void (*unsubscribe)(const std::string& scope, Component* owner);
    // The profile's change event.
    Event<>& (*profileChanged)();
};

extern const BoardMode kTripleBoards;
extern const BoardMode kPairBoards;

shell::MatchSaveRecord& RecordOf(const BoardMode& mode);

// A mode's copy of a component whose base takes the mode.
template <class Base, const BoardMode& Mode>
class ForMode : public Base {
public:
    ForMode() : Base(Mode) {}
};

} // namespace tilematch::leaderboard
