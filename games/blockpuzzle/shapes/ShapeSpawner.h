// The three shape slots below the board: a new offer by the rules' draws, a saved offer restored, and the revive's
// three shapes. It keeps its own copy of the spawner settings, whose pool weights the draws move.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "games/blockpuzzle/data/SaveData.h"
#include "games/blockpuzzle/rules/Spawner.h"

namespace tevrinquass {

class ShapeSpawner : public Component {
public:
    static Ref<ShapeSpawner> Ins() { return instance; }

    void OnNeedCreateShapes(ShapeSpawnType type);
    void ReSpawnFollowData(const BoardData& boardData);
    std::vector<const ShapeData*> GetShapeWatchAds() const;
    // In the colours that the revive offer showed them in, where it gives them.
    void SpawnShapeWatchAds(const std::vector<const ShapeData*>& selectedShapes,
                            const std::vector<const TileColor*>& colours = {});
    // The bitboard selector's three best-suited catalogue shapes for the board as it stands: a ready alternative to
    // the smart draw, which the offer flow does not use.
    std::vector<const ShapeData*> CreateShapesPro() const;
    // A developer's aid: logs each two catalogue shapes that are the same.
    void Checker() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Spawner::Catalogue Lists() const;
    // A slot's colour, then its gem by the Adventure rule, then the shape.
    void Offer(size_t slot, const ShapeData& shape, const TileColor* colour = nullptr);
    void SaveOffer() const;

    static inline Ref<ShapeSpawner> instance;

    ShapeSpawnerConfig spawnerConfig;
};

} // namespace tevrinquass
