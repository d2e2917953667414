// The board of one level: the parent of its tubes. It stands them in rows by the split for their number, sizes the
// board area, fits the game camera to the board and slides whole boards in and out when a level follows another.
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "games/watersort/rules/TubeRows.h"

namespace CoreKavo {

class TubeLayout : public Component {
public:
    void Describe(Fields& f) override;

    // The cached camera, else the main camera, then cached.
    Ref<Camera> MainCam();
    // The row split and geometry for `amount` tubes, and the board area sized by it. A missing split is proposed by
    // Distribute and a missing geometry is the first, each logged.
    void GetConfigData(int amount);
    // Stands `tubes` in rows: at once the first time, gliding after.
    void ApplyLayout();
    // The fixed fit when `fixedCam`, else the measured one.
    void FitCamera();
    void FitCameraV3();
    // Measures the board area after this frame's late updates; runs on its own.
    void FitCameraV2();
    void MoveToPosition(Vec3 target, std::function<void()> onComplete);
    void ForceCenter();
    void ForceOutSide();
    // The width that the main camera sees.
    float GetWidthOutSize();
    // The layout's direct children, in order.
    void RefreshTubes();

    const RowDistributionDetail* RowSplit() const { return rowSplitDetail; }
    const LayoutCameraDetail* Geometry() const { return layoutDetail; }
    bool IsFirst() const { return isFirst; }

    bool fixedCam = true;
    int maxPerRow = 5;
    Ref<BoxCollider> boardIngame;
    float orthoMinSize = 9;
    float camPadding = 1;
    float camOffsetX = 0;
    float camOffsetNoAdsY = 0.75f;
    float camOffsetAdsY = 0;
    float moveDuration = 0.5f;
    engine::Ease moveEase = engine::Ease::OutCubic;
    // Board order; the water-sort manager sets it.
    std::vector<Ref<Node>> tubes;

private:
    void OnCreate() override;
    Routine MeasureCamera();

    Ref<Camera> cam;
    Tween currentTween;
    bool isFirst = true;
    RowDistributionAsset config;
    RowDistributionDetail proposedSplit;
    const LayoutCameraDetail* layoutDetail = nullptr;
    const RowDistributionDetail* rowSplitDetail = nullptr;
};

} // namespace CoreKavo
