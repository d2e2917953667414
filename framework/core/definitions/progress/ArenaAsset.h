// The arena's season: its leagues and its battle pass.
#pragma once

#include "framework/core/definitions/layers/Layered.h"
#include "framework/core/definitions/progress/BattlePassSeason.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

struct BattlePassLevelLayer;
struct ProgressDetail;

struct LeagueDetail {
    LeagueDetail() = default;
    explicit LeagueDetail(const ProgressDetail& step);

    void Describe(Fields& f);

    std::string name;
    std::string displayName;
    // The number that FindLeague searches by; a league made from a progress step starts at 0.
    int league = 0;
    int statValue = 0;
    RewardDetail reward;
};

class ArenaAsset : public SingletonScriptObject<ArenaAsset>, public BattlePassTrack, public Layered {
public:
    // Overrides the singleton base's method. BattlePassTrack and Layered each have a non-virtual
    // Describe of their own, so both must be called by name from here.
    void Describe(Fields& f) override;

    const LeagueDetail* FindLeague(int league) const;
    const LeagueDetail* FindLeagueByStatValue(int statValue) const;
    // Follows one link to another layer.
    const BattlePassLevelLayer* GetLevelLayer(const LayerDetail* layer, int level) const;

    // Separate from the requireStatId inherited from BattlePassTrack, so leagues and pass levels
    // can follow different stats.
    int leagueStatId = NoId;
    int seasonDuration = 30; // days
    std::vector<LeagueDetail> leagues;
};

} // namespace zelto
