/*
 * Lists the arena's fields and answers lookups of its leagues and of the layer override for a
 * battle-pass level. The battle-pass part, the layer part and the arena's own fields are described
 * into the same Fields, so their keys must stay distinct.
 */
#include "framework/core/definitions/progress/ArenaAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/layers/LayerDetail.h"
#include "framework/core/definitions/progress/ProgressDetail.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {

REGISTER_CLASS(ArenaAsset);

// league stays 0 and the reward keeps its default; a progress step sets neither.
LeagueDetail::LeagueDetail(const ProgressDetail& step)
    : name(step.name), displayName(step.displayName), statValue(step.statValue) {}

void LeagueDetail::Describe(Fields& f) {
    f.Optional("name", name);
    f.Optional("displayName", displayName);
    f.Optional("league", league);
    f.Optional("statValue", statValue);
    f.Optional("reward", reward);
}

void ArenaAsset::Describe(Fields& f) {
    BattlePassTrack::Describe(f);
    Layered::Describe(f);
    f.Optional("leagueStatId", leagueStatId);
    f.Optional("seasonDuration", seasonDuration);
    f.Optional("leagues", leagues);
}

const LeagueDetail* ArenaAsset::FindLeague(int league) const {
    return FindBy(leagues, &LeagueDetail::league, league);
}

const LeagueDetail* ArenaAsset::FindLeagueByStatValue(int statValue) const {
    // Matches the exact value, not a range: with leagues at 0 and 100, a value of 50 finds
    // nothing.
    return FindBy(leagues, &LeagueDetail::statValue, statValue);
}

const BattlePassLevelLayer* ArenaAsset::GetLevelLayer(const LayerDetail* layer, int level) const {
    if (!layer || !layerEnabled) return nullptr;
    // A link replaces the layer entirely: its own levels are ignored, and a link set on the target
    // isn't followed. The target is looked up in this catalogue's own group, and an id not found
    // there gives null.
    if (layer->arenaLinkedLayer != NoId) layer = GetLayerById(layer->arenaLinkedLayer);
    return layer ? FindBy(layer->battlePassLevels, &BattlePassLevelLayer::level, level) : nullptr;
}

} // namespace zelto
