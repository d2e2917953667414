/*
 * Turns the number of tubes into places on the board and a camera fit. GetConfigData picks the row
 * split and geometry for that number; ApplyLayout and the fixed camera fit each call it first,
 * while the measured fit works with what an earlier call left behind. The number comes from
 * `tubes`, so the list has to be filled before either of them runs. The chosen split and geometry
 * are held as pointers, so each new call replaces what RowSplit and Geometry return.
 */
#include "games/watersort/board/TubeLayout.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"
#include "engine/core/async/Waits.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/tubes/TubeController.h"

namespace CoreKavo {

REGISTER_CLASS(TubeLayout);

namespace {

constexpr float TubeGlideSeconds = 0.3f;

} // namespace

void TubeLayout::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("fixedCam", fixedCam);
    f.Optional("maxPerRow", maxPerRow);
    f.Optional("boardIngame", boardIngame);
    f.Optional("orthoMinSize", orthoMinSize);
    f.Optional("camPadding", camPadding);
    f.Optional("camOffsetX", camOffsetX);
    f.Optional("camOffsetNoAdsY", camOffsetNoAdsY);
    f.Optional("camOffsetAdsY", camOffsetAdsY);
    f.Optional("moveDuration", moveDuration);
    f.Optional("moveEase", moveEase);
}

void TubeLayout::OnCreate() {
    isFirst = true;
    // The board area is needed only for measuring, so it stays inactive until MeasureCamera wakes
    // it.
    if (boardIngame) boardIngame->GetNode().SetActive(false);
}

Ref<Camera> TubeLayout::MainCam() {
    if (!cam) cam = Camera::Main();
    return cam;
}

void TubeLayout::GetConfigData(int amount) {
    const WaterSortConfig* settings = WaterSortConfig::Ins();
    // This replaces the whole asset, so the split and the geometry have to be looked up again
    // afterwards; pointers into its old contents can't be kept.
    config = settings ? settings->rowDistributionConfig : RowDistributionAsset{};
    rowSplitDetail = nullptr;
    const WaterSortManager* manager = WaterSortManager::Ins();
    const LevelDetailConfig* level = manager ? manager->LevelConfig() : nullptr;
    // A level that overrides its rows is searched alone: when it has no entry for this number, the
    // rows are proposed, not taken from the shared config.
    if (level && level->overrideTubeRows) {
        const auto found = std::ranges::find(level->splitRows, amount, &RowDistributionDetail::id);
        // Points into the level's own config, which must outlive the use of rowSplitDetail.
        if (found != level->splitRows.end()) rowSplitDetail = &*found;
    } else {
        rowSplitDetail = config.Find(amount);
    }
    // A split with too few places counts as missing: one whose Total() is 8 can't serve 9 tubes.
    if (!rowSplitDetail || rowSplitDetail->Total() < amount) {
        GameLog::Warn(fmt::format("No row split for {} tubes: rows are proposed", amount), LogTag::Gameplay);
        proposedSplit = RowDistributionDetail{};
        proposedSplit.id = amount;
        proposedSplit.rows = Distribute(amount, config.maxPerRow);
        // A split that was too small still passes on its geometry id, so this has to be read
        // before rowSplitDetail is turned to the proposal. With no split at all the id is -1.
        proposedSplit.layoutId = rowSplitDetail ? rowSplitDetail->layoutId : -1;
        rowSplitDetail = &proposedSplit;
    }
    layoutDetail = config.FindLayout(rowSplitDetail->layoutId);
    if (!layoutDetail) {
        GameLog::Warn(fmt::format("No board geometry {}: the first stands in", rowSplitDetail->layoutId),
                      LogTag::Gameplay);
        // layoutDetail stays null only when there are no layouts; ApplyLayout then uses the
        // default spacing and the board area keeps its size.
        if (!config.layouts.empty()) layoutDetail = &config.layouts.front();
    }
    // From here the config's values overwrite these public fields, so what Describe loaded into
    // them lasts only until the first call.
    maxPerRow = rowSplitDetail->maxPerRow;
    orthoMinSize = config.orthoMinSize;
    camPadding = config.camPadding;
    camOffsetX = config.camOffsetX;
    camOffsetNoAdsY = config.camOffsetNoAdsY;
    camOffsetAdsY = config.camOffsetAdsY;
    if (boardIngame && layoutDetail) {
        boardIngame->centre = Vec3(layoutDetail->boardOffset, 0);
        boardIngame->size = Vec3(layoutDetail->boardSize, boardIngame->size.z);
    }
}

void TubeLayout::ApplyLayout() {
    // Brings the board back to the world origin even when it has no tubes, which also undoes an
    // earlier ForceOutSide.
    GetNode().SetPosition({0, 0, 0});
    if (tubes.empty()) return;
    const int count = static_cast<int>(tubes.size());
    GetConfigData(count);
    const Vec2 space = layoutDetail ? layoutDetail->space : LayoutCameraDetail{}.space;
    const std::vector<std::optional<Vec3>> places = PlaceTubes(*rowSplitDetail, space, count);
    for (size_t i = 0; i < tubes.size(); ++i) {
        const Ref<Node>& tube = tubes[i];
        // An empty place leaves its tube where it is. Otherwise the home below is the final place,
        // even while the tube is still gliding towards it.
        if (!tube || !places[i]) continue;
        if (isFirst) {
            tube->SetLocalPosition(*places[i]);
        } else {
            Tween::LocalMove(*tube, *places[i], TubeGlideSeconds);
        }
        // A selected tube lifts from where it stands at rest.
        if (const Ref<TubeController> controller = tube->Get<TubeController>()) controller->SetHome(*places[i]);
    }
    // Cleared only after a layout with tubes; a call on an empty board returns earlier, so the
    // first real layout still places its tubes at once.
    isFirst = false;
}

void TubeLayout::FitCamera() {
    if (fixedCam) {
        FitCameraV3();
    } else {
        FitCameraV2();
    }
}

void TubeLayout::FitCameraV3() {
    GetConfigData(static_cast<int>(tubes.size()));
    const Ref<Camera> camera = MainCam();
    if (!camera) return;
    // A VIP sees no ads, so no banner takes the bottom of the screen.
    const CameraFit fit = FitFixed(config, rowSplitDetail, UserProperty::Vip() == 1, camera->GetNode().Position().z);
    camera->orthographicSize = fit.size;
    camera->GetNode().SetPosition(fit.position);
}

void TubeLayout::FitCameraV2() {
    StartRoutine(this, MeasureCamera());
}

// Doesn't call GetConfigData, so the config and the size of the board area must already be set by
// ApplyLayout or another caller.
Routine TubeLayout::MeasureCamera() {
    if (boardIngame) boardIngame->GetNode().SetActive(true);
    co_await LateUpdate();
    const Ref<Camera> camera = MainCam();
    // Tested after the wait, because the camera or the board area may have gone in the meantime.
    if (!camera || !camera->orthographic || !boardIngame) co_return;
    const Bounds box = boardIngame->WorldBounds();
    const Vec2 pixels{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const CameraFit fit = FitMeasured(config, Vec2(box.Centre()), Vec2(box.Size()), UserProperty::Vip() == 1, pixels,
                                      camera->GetNode().Position().z);
    camera->orthographicSize = fit.size;
    camera->GetNode().SetPosition(fit.position);
    GameLog::Info(fmt::format("Cam Ortho: {}", fit.size), LogTag::Common);
    boardIngame->GetNode().SetActive(false);
}

void TubeLayout::MoveToPosition(Vec3 target, std::function<void()> onComplete) {
    // Stops a slide still under way, so that two tweens don't pull the board to different targets.
    currentTween.Kill();
    currentTween = Tween::Move(GetNode(), target, moveDuration).Ease(moveEase);
    if (onComplete) currentTween.OnComplete(this, std::move(onComplete));
}

void TubeLayout::ForceCenter() {
    GetNode().SetLocalPosition({0, 0, 0});
    GetNode().SetLocalEulerAngles({0, 0, 0});
    GetNode().SetLocalScale({1, 1, 1});
}

void TubeLayout::ForceOutSide() {
    // Moves one full view width to the right of the current position: a camera size of 10 and an
    // aspect of 0.5 shift it by 10. Calls add up, and without a camera the shift is 0.
    GetNode().SetPosition(GetNode().Position() + Vec3(GetWidthOutSize(), 0, 0));
    GetNode().SetLocalScale({1, 1, 1});
}

float TubeLayout::GetWidthOutSize() {
    const Ref<Camera> camera = MainCam();
    if (!camera) return 0;
    return 2 * camera->orthographicSize * camera->Aspect();
}

void TubeLayout::RefreshTubes() {
    tubes.clear();
    for (Node* child : GetNode().Children()) tubes.emplace_back(child);
}

} // namespace CoreKavo
