/*
 * Binds the triple mode's designer tools to their scene fields and runs the few that have an
 * effect here. The sheet export and the chain import both load the settings through their asset
 * reference and leave the format to LevelSheet; their results tell the caller whether they worked.
 * The mesh tool compares names as it starts and only logs what it finds.
 */
#include "games/tilematch/bench/TripleBatchCommands.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/config/LevelSheet.h"
#include "games/tilematch/config/Match3GameConfig.h"

namespace Match3::Tool {

REGISTER_CLASS(ChangeFromAssetToReference);
REGISTER_CLASS(CheckObjectInLevel);
REGISTER_CLASS(ImportLevelFromString);
REGISTER_CLASS(ImportLevelTimeFromString);
REGISTER_CLASS(ExportLevelDataToCSV);
REGISTER_CLASS(ImportTileChain);
REGISTER_CLASS(ChangePrefabMesh);

void ChangePrefabMesh::Describe(Fields& f) {
    PrefabBatch::Describe(f);
    f.Optional("listMesh", listMesh);
}

// Works on names alone: a template whose first child is "Leaf" looks for a mesh named
// "Leaf-colliders". Empty entries and templates without children are skipped, the latter because
// the first child gives the name. Two listed meshes of the same name log twice.
void ChangePrefabMesh::OnStart() {
    for (const Ref<Node>& prefab : listPrefab) {
        if (!prefab || prefab->Children().empty()) continue;
        const std::string colliders = prefab->Children().front()->Name() + "-colliders";
        for (const Ref<Node>& mesh : listMesh) {
            if (mesh && mesh->Name() == colliders) Log::Info("Match");
        }
    }
}

void ChangeFromAssetToReference::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameConfig", gameConfig);
    f.Optional("startIndex", startIndex);
    f.Optional("endIndex", endIndex);
}

void CheckObjectInLevel::Describe(Fields& f) {
    Ziriz2::Tool::CheckObjectInLevel::Describe(f);
    f.Optional("gameConfig", gameConfig);
}

void ImportLevelFromString::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameConfig", gameConfig);
    f.Optional("importLevelAsset", importLevelAsset);
    f.Action("ImportDataLevel", &ImportLevelFromString::ImportDataLevel);
}

void ImportLevelFromString::ImportDataLevel() {
    Log::Info("Done Import Level");
}

void ImportLevelTimeFromString::Describe(Fields& f) {
    Ziriz2::Tool::ImportLevelTimeFromString::Describe(f);
    f.Optional("gameConfig", gameConfig);
}

void ExportLevelDataToCSV::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameConfig", gameConfig);
    f.Action("ExportLevelDesign", &ExportLevelDataToCSV::ExportLevelDesign);
}

// Missing settings are passed on as an empty optional instead of ending here, so ExportLevelSheet
// gives the result in both cases.
bool ExportLevelDataToCSV::ExportLevelDesign() {
    const std::shared_ptr<Match3GameConfig> config = gameConfig ? gameConfig.Load() : nullptr;
    return tilematch::ExportLevelSheet(config ? std::optional(LevelSheet::Csv(*config)) : std::nullopt);
}

void ImportTileChain::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameConfig", gameConfig);
    f.Optional("startLevel", startLevel);
    f.Optional("tileChain", tileChain);
    f.Action("ImportChain", &ImportTileChain::ImportChain);
}

// Reading and applying are separate steps: ReadChain checks the whole text against the number of
// loaded levels before ApplyChain touches the settings. An error in the last entry therefore
// leaves the first levels as they were too, and the log gives the reason that ReadChain put into
// `why`.
bool ImportTileChain::ImportChain() {
    const std::shared_ptr<Match3GameConfig> config = gameConfig ? gameConfig.Load() : nullptr;
    if (!config) {
        Log::Error("Import tile chain: no settings are given");
        return false;
    }
    std::string why;
    const auto chain = LevelSheet::ReadChain(tileChain, static_cast<int>(config->levelConfigs.size()), why);
    if (!chain) {
        Log::Error("Import tile chain: nothing changed, {}", why);
        return false;
    }
    LevelSheet::ApplyChain(*config, startLevel, *chain);
    Log::Info("Done Import from level {}", startLevel);
    return true;
}

} // namespace Match3::Tool
