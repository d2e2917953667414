#include "games/tilematch/bench/TripleBatchCommands.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/config/Match3GameConfig.h"

namespace Match3::Tool {

REGISTER_CLASS(ChangeFromAssetToReference);
REGISTER_CLASS(CheckObjectInLevel);
REGISTER_CLASS(ImportLevelFromString);
REGISTER_CLASS(ImportLevelTimeFromString);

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

} // namespace Match3::Tool
