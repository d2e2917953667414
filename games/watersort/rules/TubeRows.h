// The rows that the tubes of a board stand in, where each tube goes, and the camera that frames them.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths/Vectors.h"
#include "framework/core/definitions/records/BaseData.h"

namespace CoreKavo {

// A row split, for the number of tubes that is its id.
struct RowDistributionDetail : zelto::BaseData {
    void Describe(Fields& f) override;

    int RowCount() const { return static_cast<int>(rows.size()); }
    int Total() const;

    int maxPerRow = 5;
    int layoutId = -1;
    // The camera size of the fixed fit when above 0.
    float overrideOrthoSize = -1;
    // Tubes per row, top row first.
    std::vector<int> rows;
};

// A board geometry, by id.
struct LayoutCameraDetail : zelto::BaseData {
    void Describe(Fields& f) override;

    // Between tube centres in a row (x) and between rows (y).
    Vec2 space{2.1f, 5.8f};
    Vec2 boardSize{0, 0};
    Vec2 boardOffset{0, 0};
};

struct RowDistributionAsset {
    void Describe(Fields& f);

    // Null when none.
    const RowDistributionDetail* Find(int amount) const;
    const LayoutCameraDetail* FindLayout(int layoutId) const;

    int maxPerRow = 5;
    std::vector<LayoutCameraDetail> layouts;
    std::vector<RowDistributionDetail> data;
    float orthoMinSize = 9;
    float camPadding = 1;
    float camOffsetX = 0;
    float camOffsetNoAdsY = 0.75f;
    float camOffsetAdsY = 0;
    float defaultOrthoSize = 11.25f;
};

// A proposed split: rows of at most `maxPerRow`, the short rows evened out or moved to the middle.
std::vector<int> Distribute(int total, int maxPerRow);

// The local place of each of `count` tubes on the split's rows; tubes past the split's total get none.
std::vector<std::optional<Vec3>> PlaceTubes(const RowDistributionDetail& split, Vec2 space, int count);

struct CameraFit {
    float size = 0;
    Vec3 position{0, 0, 0};
};

// The fixed fit: the split's size when above 0, else the default, at the offsets. A VIP sees no ads.
CameraFit FitFixed(const RowDistributionAsset& config, const RowDistributionDetail* split, bool vip, float cameraZ);

// The measured fit of a board box (centre and size, before padding) on a screen of those pixels.
CameraFit FitMeasured(const RowDistributionAsset& config, Vec2 boardCentre, Vec2 boardSize, bool vip, Vec2 pixels,
                      float cameraZ);

} // namespace CoreKavo
