/*
 * Turns the catalogue's asset references into lists of plain ShapeData pointers on first use. Each
 * getter runs Load first, and the shared pointers kept beside the lists own the shapes.
 */
#include "games/blockpuzzle/data/TQShapeCatalogue.h"

#include "engine/content/Fields.h"

namespace tevrinquass {

REGISTER_CLASS(TQShapeCatalogue);

void TQShapeCatalogue::Describe(Fields& f) {
    SingletonScriptObject::Describe(f);
    f.Required("ShapeDatas", ShapeDataPaths);
    f.Required("ShapeRescues", ShapeRescuePaths);
    f.Required("ShapeWatchAds", ShapeWatchAdPaths);
    f.Required("BoosterShape", BoosterShapePath);
}

void TQShapeCatalogue::Load() const {
    if (isLoaded) return;
    // Set before the work, so a reference that fails to load is not tried again.
    isLoaded = true;
    const auto load = [&](const std::vector<AssetRef<ShapeData>>& paths, std::vector<const ShapeData*>& shapes) {
        shapes.clear();
        for (const AssetRef<ShapeData>& path : paths) {
            std::shared_ptr<ShapeData> shape = path.Load();
            // Skipping leaves no gap, so a list can be shorter than its paths and their indexes
            // may differ.
            if (!shape) continue;
            // The plain pointer must be taken before the move below empties `shape`.
            shapes.push_back(shape.get());
            loaded.push_back(std::move(shape));
        }
    };
    load(ShapeDataPaths, shapeDatas);
    load(ShapeRescuePaths, shapeRescues);
    load(ShapeWatchAdPaths, shapeWatchAds);
    boosterShape = BoosterShapePath.Load();
}

const std::vector<const ShapeData*>& TQShapeCatalogue::ShapeDatas() const {
    Load();
    return shapeDatas;
}

const std::vector<const ShapeData*>& TQShapeCatalogue::ShapeRescues() const {
    Load();
    return shapeRescues;
}

const std::vector<const ShapeData*>& TQShapeCatalogue::ShapeWatchAds() const {
    Load();
    return shapeWatchAds;
}

const ShapeData* TQShapeCatalogue::BoosterShape() const {
    Load();
    return boosterShape.get();
}

} // namespace tevrinquass
