// The triple mode's designer tools for a work scene. The template batch commands and the import pairs asset are the
// pair mode's (one set for both modes, named here too); beside them stand the triple's own remains of the import
// tools, which import nothing: the asset-to-reference switch, the level string and level time imports, and the level
// object check. The level sheet and the tile chain act on the loaded settings here; the `tarnowvale-tilematch`
// commands of the same names write the settings asset, and `tools/tilematch/level-shots` takes the levels' pictures.
#pragma once

#include <string>

#include "app/shell/developer/TakePictureOfPrefab.h"
#include "engine/content/Resources.h"
#include "engine/scene/Component.h"
#include "games/tilematch/bench/PairBatchCommands.h"

namespace Match3 {
class Match3GameConfig;
}

namespace Match3::Tool {

using Ziriz2::Tool::ChangePrefabName;
using Ziriz2::Tool::CheckObjectDontHaveChild;
using Ziriz2::Tool::CookMeshForPrefab;
using Ziriz2::Tool::CopyNameOfPrefab;
using Ziriz2::Tool::ImportLevelAsset;
using Ziriz2::Tool::ImportLevelData;
using Ziriz2::Tool::ResetPrefabTransform;
using Ziriz2::Tool::UpdateMeshOfObject;
// The app's own, which every mode shares.
using ::TakePictureOfPrefab;

// Holds the mode's settings and a range of level positions; it changes nothing.
class ChangeFromAssetToReference : public Component {
public:
    void Describe(Fields& f) override;

    AssetRef<Match3GameConfig> gameConfig;
    int startIndex = 0;
    int endIndex = 0;
};

// Holds an object and the mode's settings to check it against; it has no check.
class CheckObjectInLevel : public Ziriz2::Tool::CheckObjectInLevel {
public:
    void Describe(Fields& f) override;

    AssetRef<Match3GameConfig> gameConfig;
};

// Its import, from the editor, only reports that it is done; the settings and the pairs stay as they were.
class ImportLevelFromString : public Component {
public:
    void Describe(Fields& f) override;

    void ImportDataLevel();

    AssetRef<Match3GameConfig> gameConfig;
    AssetRef<ImportLevelAsset> importLevelAsset;
};

// Reports that it is done as it starts, and imports nothing.
class ImportLevelTimeFromString : public Ziriz2::Tool::ImportLevelTimeFromString {
public:
    void Describe(Fields& f) override;

    AssetRef<Match3GameConfig> gameConfig;
};

// Names the meshes that would serve the listed templates' colliders ("Match" for each whose name is the first child's
// + "-colliders"); the triple's templates keep the colliders they have.
class ChangePrefabMesh : public Ziriz2::Tool::PrefabBatch {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<Node>> listMesh;

private:
    void OnStart() override;
};

// Writes the level sheet of the mode's settings as "LevelExport.csv" in the game's data folder, replacing an older
// one.
class ExportLevelDataToCSV : public Component {
public:
    void Describe(Fields& f) override;

    // False, with nothing written, when the settings are missing.
    bool ExportLevelDesign();

    AssetRef<Match3GameConfig> gameConfig;
};

// Rebuilds the details of the loaded settings' levels from position `startLevel` on from `tileChain`, one entry a
// level position; a chain that is short or holds anything but whole numbers changes nothing.
class ImportTileChain : public Component {
public:
    void Describe(Fields& f) override;

    bool ImportChain();

    AssetRef<Match3GameConfig> gameConfig;
    int startLevel = 0;
    std::string tileChain;
};

} // namespace Match3::Tool
