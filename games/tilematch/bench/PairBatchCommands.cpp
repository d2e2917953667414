/*
 * Runs small workbench jobs over authored objects and settings. The list jobs take their objects
 * from one described list and walk it once in OnStart, changing names, transforms or collider
 * meshes directly on the listed nodes. The level export and the sprite stepping wait instead for
 * an action registered in Describe. The export turns the settings into CSV text and hands it to
 * ExportLevelSheet, which writes text from whichever mode calls it. Sprite stepping keeps its
 * place in `index` and redraws both images after each step.
 */
#include "games/tilematch/bench/PairBatchCommands.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/async/Waits.h"
#include "engine/input/Clipboard.h"
#include "engine/physics/MeshCollider3D.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneFields.h"
#include "games/tilematch/config/LevelSheet.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "platform/storage/DataFolder.h"

namespace tilematch {

bool ExportLevelSheet(const std::optional<std::string>& sheet) {
    // The folder is resolved before the sheet is tested, so one branch covers both failures and
    // logs the same message for either.
    const std::optional<std::filesystem::path> path = platform::DataFolder::Resolve("/LevelExport.csv");
    if (!sheet || !path) {
        Log::Error("Export level design: no settings are given");
        return false;
    }
    ReplaceFile(*path, *sheet);
    Log::Info("CSV exported to: {}", path->string());
    return true;
}

} // namespace tilematch

namespace Ziriz2::Tool {

REGISTER_CLASS(ExportLevelDataToCSV);
REGISTER_CLASS(ChangePrefabName);
REGISTER_CLASS(CheckObjectDontHaveChild);
REGISTER_CLASS(ResetPrefabTransform);
REGISTER_CLASS(CopyNameOfPrefab);
REGISTER_CLASS(ChangePrefabMesh);
REGISTER_CLASS(CookMeshForPrefab);
REGISTER_CLASS(UpdateMeshOfObject);
REGISTER_CLASS(ImportLevelAsset);
REGISTER_CLASS(ImportLevelTimeFromString);
REGISTER_CLASS(ImportTileData);
REGISTER_CLASS(CheckObjectInLevel);

namespace {

// Null stands for both an empty reference and an object without children, so callers skip either
// with a single test.
Node* FirstChild(const Ref<Node>& node) {
    return node && node->ChildCount() > 0 ? &node->Child(0) : nullptr;
}

} // namespace

void ExportLevelDataToCSV::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameConfig", gameConfig);
    f.Action("ExportLevelDesign", &ExportLevelDataToCSV::ExportLevelDesign);
}

bool ExportLevelDataToCSV::ExportLevelDesign() {
    // An unset reference is not loaded. It gives a null config, then an empty optional, and so
    // ends in ExportLevelSheet's error branch.
    const std::shared_ptr<MatchGameConfig> config = gameConfig ? gameConfig.Load() : nullptr;
    return tilematch::ExportLevelSheet(config ? std::optional(LevelSheet::Csv(*config)) : std::nullopt);
}

// Batches without a Describe of their own take their list from here; those with more fields call
// this first.
void PrefabBatch::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("listPrefab", listPrefab);
}

void ChangePrefabName::OnStart() {
    for (const Ref<Node>& prefab : listPrefab) {
        if (Node* child = FirstChild(prefab)) child->SetName(prefab->Name());
    }
    Log::Info("Done Change Prefab Name");
}

void CheckObjectDontHaveChild::OnStart() {
    for (const Ref<Node>& prefab : listPrefab) {
        if (prefab && prefab->ChildCount() == 0) Log::Info("{}", prefab->Name());
    }
}

void ResetPrefabTransform::OnStart() {
    for (const Ref<Node>& prefab : listPrefab) {
        Node* child = FirstChild(prefab);
        if (!child) continue;
        // The parent moves in world space and keeps its own rotation and scale, while the child is
        // reset relative to it.
        prefab->SetPosition(Vec3(0));
        child->SetLocalPosition(Vec3(0));
        child->SetLocalRotation(Quat(1, 0, 0, 0));
        child->SetLocalScale(Vec3(1));
    }
    Log::Info("Done Reset Transform");
}

void CopyNameOfPrefab::Describe(Fields& f) {
    PrefabBatch::Describe(f);
    f.Optional("copy", copy);
    f.Optional("timeDelayScreen", timeDelayScreen);
}

void CopyNameOfPrefab::OnStart() {
    for (const Ref<Node>& prefab : listPrefab) {
        // Names are appended, so text already in `copy` stays in front: "Old\n" with objects A and
        // B becomes "Old\nA\nB\n".
        if (prefab) copy += prefab->Name() + "\n";
    }
    Clipboard::SetText(copy);
    Log::Info("DoneCopy");
}

void ChangePrefabMesh::Describe(Fields& f) {
    PrefabBatch::Describe(f);
    f.Optional("listMesh", listMesh);
}

void ChangePrefabMesh::OnStart() {
    for (const Ref<Node>& prefab : listPrefab) {
        Node* child = FirstChild(prefab);
        if (!child) continue;
        for (const Ref<Node>& holder : listMesh) {
            // A child named "Leaf" takes the mesh of the holder named "Leaf-colliders". The search
            // goes on after a match, so with two such holders the later one's mesh stays.
            if (!holder || holder->Name() != child->Name() + "-colliders") continue;
            const Ref<MeshRenderer> renderer = holder->Get<MeshRenderer>();
            const Ref<MeshCollider3D> collider = child->Get<MeshCollider3D>();
            if (!renderer || !collider) continue;
            collider->SetMesh(renderer->GetMesh());
            Log::Info("Match");
        }
    }
}

void CookMeshForPrefab::OnStart() {
    Cook();
}

Task<> CookMeshForPrefab::Cook() {
    co_await NextFrame();
}

void UpdateMeshOfObject::OnStart() {
    for (const Ref<Node>& prefab : listPrefab) (void)prefab;
}

void ImportLevelData::Describe(Fields& f) {
    f.Optional("key", key);
    f.Optional("value", value);
}

void ImportLevelAsset::Describe(Fields& f) {
    Record::Describe(f);
    f.Optional("levelData", levelData);
}

void ImportLevelTimeFromString::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("stringTime", stringTime);
}

void ImportLevelTimeFromString::OnStart() {
    Log::Info("Done Import Level");
}

void ImportTileData::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("texture", texture);
    f.Optional("index", index);
    f.Optional("spriteFlower", spriteFlower);
    f.Optional("spriteShadow", spriteShadow);
    f.Optional("spriteList", spriteList);
    f.Action("NextSprite", &ImportTileData::NextSprite);
    f.Action("PreviousSprite", &ImportTileData::PreviousSprite);
}

void ImportTileData::NextSprite() {
    if (spriteList.empty()) return;
    // Past the last picture it returns to the first: with 3 sprites, index 2 gives 3, which is not
    // below the size, so 0.
    index = index + 1 >= static_cast<int>(spriteList.size()) ? 0 : index + 1;
    ShowSprite();
}

void ImportTileData::PreviousSprite() {
    if (spriteList.empty()) return;
    // Before the first picture it goes to the last: with 3 sprites, index 0 gives -1, so 2.
    index = index - 1 < 0 ? static_cast<int>(spriteList.size()) - 1 : index - 1;
    ShowSprite();
}

// Indexes the list without a check, so callers first return on an empty list and move `index`.
// Either image may be unset; the other is still updated.
void ImportTileData::ShowSprite() {
    const Sprite& sprite = spriteList[static_cast<size_t>(index)];
    if (spriteFlower) spriteFlower->SetSprite(sprite);
    if (spriteShadow) spriteShadow->SetSprite(sprite);
}

void CheckObjectInLevel::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("checkObejct", checkObejct);
}

} // namespace Ziriz2::Tool
