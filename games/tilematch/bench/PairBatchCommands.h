// The pair mode's batch commands over a list of template objects, each run once when its component starts on the
// workbench: rename each first child after its parent, list the objects without children, reset the objects and
// their first children in place, copy the names to the clipboard, and give first children their collider meshes.
// Beside them stand the level sheet's export and the remains of the designers' import tools, which import nothing:
// the level pairs asset, the level time import, the tile preview that steps through its pictures, and the level object
// check.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
}

namespace Ziriz2 {
class MatchGameConfig;
}

namespace tilematch {

// A mode's level sheet as "LevelExport.csv" in the game's data folder, replacing an older one. False, with nothing
// written, when there is no sheet (its settings are missing) or no data folder.
bool ExportLevelSheet(const std::optional<std::string>& sheet);

} // namespace tilematch

namespace Ziriz2::Tool {

// Writes the pair's level sheet of `gameConfig` into the game's data folder.
class ExportLevelDataToCSV : public Component {
public:
    void Describe(Fields& f) override;

    // False, with nothing written, when the settings are missing.
    bool ExportLevelDesign();

    AssetRef<MatchGameConfig> gameConfig;
};

class PrefabBatch : public Component {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<Node>> listPrefab;
};

// Each object with a child gives its name to its first child.
class ChangePrefabName : public PrefabBatch {
    void OnStart() override;
};

// Logs the name of each object without children.
class CheckObjectDontHaveChild : public PrefabBatch {
    void OnStart() override;
};

// Each object with a child goes to the origin; its first child to its parent's origin, unturned, at scale 1.
class ResetPrefabTransform : public PrefabBatch {
    void OnStart() override;
};

// The names, a line each, added to `copy`, which goes to the clipboard.
class CopyNameOfPrefab : public PrefabBatch {
public:
    void Describe(Fields& f) override;

    std::string copy;
    float timeDelayScreen = 0;

private:
    void OnStart() override;
};

// For each object with a child: a mesh of `listMesh` (the mesh of a listed node, known by that node's name) named as
// the first child + "-colliders" becomes the mesh of that child's collider.
class ChangePrefabMesh : public PrefabBatch {
public:
    void Describe(Fields& f) override;

    std::vector<Ref<Node>> listMesh;

private:
    void OnStart() override;
};

// Waits a frame and ends; it cooks nothing.
class CookMeshForPrefab : public PrefabBatch {
    void OnStart() override;
    Task<> Cook();
};

// Walks the list and changes nothing.
class UpdateMeshOfObject : public PrefabBatch {
    void OnStart() override;
};

// One imported pair: a level's key and its text.
struct ImportLevelData {
    void Describe(Fields& f);

    int key = 0;
    std::string value;
};

// Pairs kept for an import; nothing in the game reads them.
class ImportLevelAsset : public Record {
public:
    void Describe(Fields& f) override;

    std::vector<ImportLevelData> levelData;
};

// Logs that it is done as it starts, and imports nothing.
class ImportLevelTimeFromString : public Component {
public:
    void Describe(Fields& f) override;

    std::string stringTime;

private:
    void OnStart() override;
};

// Steps through `spriteList`, wrapping at either end, and shows the picture as the flower and as its shadow. Its
// loads do nothing.
class ImportTileData : public Component {
public:
    void Describe(Fields& f) override;

    void Load() {}
    void LoadAvatar() {}
    void NextSprite();
    void PreviousSprite();

    Sprite texture;
    int index = 0;
    Ref<Image> spriteFlower;
    Ref<Image> spriteShadow;
    std::vector<Sprite> spriteList;

private:
    void ShowSprite();
};

// Holds an object and the settings to check it against; it has no check.
class CheckObjectInLevel : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Node> checkObejct;
};

} // namespace Ziriz2::Tool
