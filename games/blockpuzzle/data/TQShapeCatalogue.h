// The shape lists that the spawner offers from, "GameAssets/TQShapeCatalogue": one place for the game and for the level
// proofs to read them.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Resources.h"
#include "framework/core/singletons/SingletonScriptObject.h"
#include "games/blockpuzzle/rules/ShapeData.h"

namespace tevrinquass {

class TQShapeCatalogue : public zelto::SingletonScriptObject<TQShapeCatalogue> {
public:
    void Describe(Fields& f) override;

    // Loaded on first use; each shape is one shared asset.
    const std::vector<const ShapeData*>& ShapeDatas() const;
    const std::vector<const ShapeData*>& ShapeRescues() const;
    const std::vector<const ShapeData*>& ShapeWatchAds() const;
    // The one-tile booster's square.
    const ShapeData* BoosterShape() const;

private:
    std::vector<AssetRef<ShapeData>> ShapeDataPaths;
    std::vector<AssetRef<ShapeData>> ShapeRescuePaths;
    std::vector<AssetRef<ShapeData>> ShapeWatchAdPaths;
    AssetRef<ShapeData> BoosterShapePath;

    void Load() const;

    mutable bool isLoaded = false;
    mutable std::vector<std::shared_ptr<ShapeData>> loaded;
    mutable std::vector<const ShapeData*> shapeDatas;
    mutable std::vector<const ShapeData*> shapeRescues;
    mutable std::vector<const ShapeData*> shapeWatchAds;
    mutable std::shared_ptr<ShapeData> boosterShape;
};

} // namespace tevrinquass
