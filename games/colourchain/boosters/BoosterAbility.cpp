#include "games/colourchain/boosters/BoosterAbility.h"

#include "games/colourchain/boosters/BoosterWaves.h"

namespace ZMR {

namespace {

struct Targets {
    std::vector<int> ids;
    std::vector<float> popTimes;
};

Targets TargetsOf(const std::vector<MatchWave>& waves, float popInterval) {
    Targets targets;
    for (const MatchWave& wave : waves) targets.ids.push_back(wave.chess->id);
    targets.popTimes = WavePopTimes(waves, popInterval);
    return targets;
}

std::vector<int> IdsOf(const std::vector<const Piece*>& pieces) {
    std::vector<int> ids;
    for (const Piece* piece : pieces) ids.push_back(piece->id);
    return ids;
}

} // namespace

void BombBooster::Execute(IBoosterGame& game, const Piece* target) {
    if (!target) return;
    game.Shake(true, 0.15f, 0.2f);
    game.PlayOneShot("sfx_booster_boomthrow");
    const Targets targets = TargetsOf(BuildBombWave(game.BoosterBoard(), *target, RADIUS), game.PopInterval());
    const int targetId = target->id;
    auto self = shared_from_this();
    IBoosterGame* host = &game;
    // The game outlives every booster it plays: its own owner drops the landing with it.
    game.SpawnBoosterDrop(BoostType::BOMB, targetId, {1.5f, 0.12f, 1.5f, 200, 540}, [self, host, targets] {
        host->Shake(false, 0.5f, 0.5f);
        host->PlayOneShot("sfx_booster_boomexplosive");
        self->HidePreview(*host);
        host->DoBoosterMatch(targets.ids, targets.popTimes, BoosterExtraDelay(BoostType::BOMB),
                             [host] { host->BoosterFinished(BoostType::BOMB); });
    });
}

void BombBooster::ShowPreview(IBoosterGame& game, const Piece* target) {
    if (target) game.ShowAreaPreview(*target, RADIUS);
}

void CrossClearBooster::Execute(IBoosterGame& game, const Piece* target) {
    if (!target) return;
    game.Shake(true, 0.15f, 0.2f);
    game.PlayOneShot("sfx_booster_boomthrow");
    const Board& board = game.BoosterBoard();
    const Targets targets = TargetsOf(BuildCrossWave(board, *target), game.PopInterval());
    std::array<std::vector<int>, 4> trails;
    const auto directions = CrossDirections(board, *target);
    for (size_t d = 0; d < trails.size(); ++d) trails[d] = IdsOf(directions[d]);
    const int targetId = target->id;
    auto self = shared_from_this();
    IBoosterGame* host = &game;
    game.SpawnBoosterDrop(BoostType::ROCKET, targetId, {1.5f, 0.12f, 0.6f, 120, 0},
                          [self, host, targets, trails, targetId] {
                              host->Shake(false, 0.5f, 0.5f);
                              host->PlayOneShot("sfx_booster_missilefly");
                              const float interval = host->PopInterval();
                              host->SpawnMiniWaves(targetId, trails, interval, MiniWaveHop(interval));
                              self->HidePreview(*host);
                              host->DoBoosterMatch(targets.ids, targets.popTimes, BoosterExtraDelay(BoostType::ROCKET),
                                                   [host] { host->BoosterFinished(BoostType::ROCKET); });
                          });
}

void CrossClearBooster::ShowPreview(IBoosterGame& game, const Piece* target) {
    if (target) game.ShowCrossPreview(*target);
}

void ColorBoardChangeBooster::Execute(IBoosterGame& game, const Piece*) {
    game.ActivateShuffleBooster();
}

std::shared_ptr<BoosterAbility> CreateAbilityForType(BoostType type) {
    switch (type) {
        case BoostType::BOMB:
            return std::make_shared<BombBooster>();
        case BoostType::ROCKET:
            return std::make_shared<CrossClearBooster>();
        case BoostType::COLOR_BLAST:
            return std::make_shared<ColorBoardChangeBooster>();
    }
    return nullptr;
}

BoostType GetBoostTypeFromAbility(const IBoosterAbility* ability) {
    if (dynamic_cast<const CrossClearBooster*>(ability)) return BoostType::ROCKET;
    if (dynamic_cast<const ColorBoardChangeBooster*>(ability)) return BoostType::COLOR_BLAST;
    return BoostType::BOMB;
}

} // namespace ZMR
