/*
 * Turns a fired booster into a clear on the installed game. Bomb and rocket share one path: the
 * waves are worked out at the throw and reduced to ids and pop times, a drop flies to the target,
 * its landing starts the match, and the match's completion reports the booster finished. The
 * colour blast has no throw and hands over to the game's roulette instead. SetBoosterGame has to
 * come first, because Execute and the previews read the installed pointer on each call and do
 * nothing on null.
 */
#include "games/colourchain/boosters/BoosterAbility.h"

#include "games/colourchain/boosters/BoosterWaves.h"

namespace ZMR {

namespace {

// Not owned, so it has to be reset to null before the game it points to is destroyed.
IBoosterGame* installedGame = nullptr;

struct Targets {
    std::vector<int> ids;
    std::vector<float> popTimes;
};

// Gives two lists matched by index: ids[i] pops at popTimes[i]. Both keep the order of the waves,
// so neither may be sorted or filtered alone.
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

void SetBoosterGame(IBoosterGame* game) {
    installedGame = game;
}

IBoosterGame* BoosterGame() {
    return installedGame;
}

// The landings capture the game, which outlives every booster it plays and drops its pending landings with it.
void FireBomb(IBoosterGame& host, const Piece& target) {
    IBoosterGame* game = &host;
    game->Shake(true, 0.15f, 0.2f);
    game->PlayOneShot("sfx_booster_boomthrow");
    // Fixed at the throw, so a piece that enters the area during the flight is not cleared. RADIUS
    // 2 covers a square of 5 by 5 cells, at most 25 when each holds one piece.
    const Targets targets =
        TargetsOf(BuildBombWave(game->BoosterBoard(), target, BombBooster::RADIUS), game->PopInterval());
    game->SpawnBoosterDrop(BoostType::BOMB, target.id, {1.5f, 0.12f, 1.5f, 200, 540}, [game, targets] {
        game->Shake(false, 0.5f, 0.5f);
        game->PlayOneShot("sfx_booster_boomexplosive");
        // The front id is the target's, the one cell at distance 0 in the sorted wave. This holds
        // only for a target that is on the board and not kicked out.
        game->PunchPiece(targets.ids.front(), 0.18f, 0.22f, 6, 0.6f);
        game->HideAreaPreview();
        game->DoBoosterMatch(targets.ids, targets.popTimes, BoosterExtraDelay(BoostType::BOMB),
                             [game] { game->BoosterFinished(BoostType::BOMB); });
    });
}

void BombBooster::Execute(GameController&, const Piece* target) {
    if (IBoosterGame* game = BoosterGame(); game && target) FireBomb(*game, *target);
}

void BombBooster::ShowPreview(GameController&, const Piece* target) {
    if (IBoosterGame* game = BoosterGame(); game && target) game->ShowAreaPreview(*target, RADIUS);
}

void BombBooster::HidePreview(GameController&) {
    if (IBoosterGame* game = BoosterGame()) game->HideAreaPreview();
}

void FireRocket(IBoosterGame& host, const Piece& target) {
    IBoosterGame* game = &host;
    game->Shake(true, 0.15f, 0.2f);
    game->PlayOneShot("sfx_booster_boomthrow");
    const Board& board = game->BoosterBoard();
    const Targets targets = TargetsOf(BuildCrossWave(board, target), game->PopInterval());
    std::array<std::vector<int>, 4> trails;
    const auto directions = CrossDirections(board, target);
    // Trail d keeps the order of CrossDirections, nearest piece first.
    for (size_t d = 0; d < trails.size(); ++d) trails[d] = IdsOf(directions[d]);
    // Copied out because the landing runs later, when the reference to the piece may no longer
    // hold.
    const int targetId = target.id;
    game->SpawnBoosterDrop(BoostType::ROCKET, targetId, {1.5f, 0.12f, 0.6f, 120, 0}, [game, targets, trails, targetId] {
        game->Shake(false, 0.5f, 0.5f);
        game->PlayOneShot("sfx_booster_missilefly");
        const float interval = game->PopInterval();
        game->SpawnMiniWaves(targetId, trails, interval, MiniWaveHop(interval));
        game->HideAreaPreview();
        game->DoBoosterMatch(targets.ids, targets.popTimes, BoosterExtraDelay(BoostType::ROCKET),
                             [game] { game->BoosterFinished(BoostType::ROCKET); });
    });
}

void CrossClearBooster::Execute(GameController&, const Piece* target) {
    if (IBoosterGame* game = BoosterGame(); game && target) FireRocket(*game, *target);
}

void CrossClearBooster::ShowPreview(GameController&, const Piece* target) {
    if (IBoosterGame* game = BoosterGame(); game && target) game->ShowCrossPreview(*target);
}

void CrossClearBooster::HidePreview(GameController&) {
    if (IBoosterGame* game = BoosterGame()) game->HideAreaPreview();
}

void ColorBoardChangeBooster::Execute(GameController&, const Piece*) {
    // Needs no target, and takes nothing from the stock here.
    if (IBoosterGame* game = BoosterGame()) game->ActivateShuffleBooster();
}

std::unique_ptr<IBoosterAbility> CreateAbilityForType(BoostType type) {
    // There is no default case, so a compiler can warn when a new booster type is not handled; a
    // number outside the enum falls through to null.
    switch (type) {
        case BoostType::BOMB:
            return std::make_unique<BombBooster>();
        case BoostType::ROCKET:
            return std::make_unique<CrossClearBooster>();
        case BoostType::COLOR_BLAST:
            return std::make_unique<ColorBoardChangeBooster>();
    }
    return nullptr;
}

BoostType GetBoostTypeFromAbility(const IBoosterAbility* ability) {
    // BOMB also stands for no ability, so a caller that must tell them apart checks for null
    // first, as ArmedType does.
    return ability ? ability->Type() : BoostType::BOMB;
}

} // namespace ZMR
