/*
 * Reads board geometry from data, splits a tube count into rows, and turns a split into tube
 * positions and a camera fit. A split found by tube count names a layout by id, whose spacing can
 * be given to PlaceTubes. The two fits give the size as half the visible height and share the
 * config's offsets. Nothing here keeps state between calls.
 */
#include "games/watersort/rules/TubeRows.h"

#include <algorithm>
#include <numeric>

#include "engine/content/Fields.h"

namespace CoreKavo {

REGISTER_CLASS(RowDistributionDetail);
REGISTER_CLASS(LayoutCameraDetail);

void RowDistributionDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("maxPerRow", maxPerRow);
    f.Optional("layoutId", layoutId);
    f.Optional("overrideOrthoSize", overrideOrthoSize);
    f.Optional("rows", rows);
}

// Negative rows count as 0, in step with PlaceTubes, which skips them.
int RowDistributionDetail::Total() const {
    int total = 0;
    for (const int row : rows) total += std::max(row, 0);
    return total;
}

void LayoutCameraDetail::Describe(Fields& f) {
    BaseData::Describe(f);
    f.Optional("space", space);
    f.Optional("boardSize", boardSize);
    f.Optional("boardOffset", boardOffset);
}

void RowDistributionAsset::Describe(Fields& f) {
    f.Optional("maxPerRow", maxPerRow);
    f.Optional("layouts", layouts);
    f.Optional("data", data);
    f.Optional("orthoMinSize", orthoMinSize);
    f.Optional("camPadding", camPadding);
    f.Optional("camOffsetX", camOffsetX);
    f.Optional("camOffsetNoAdsY", camOffsetNoAdsY);
    f.Optional("camOffsetAdsY", camOffsetAdsY);
    f.Optional("defaultOrthoSize", defaultOrthoSize);
}

// The first entry with that id wins. The pointer goes into `data`, so it holds only while that
// vector is unchanged.
const RowDistributionDetail* RowDistributionAsset::Find(int amount) const {
    const auto found = std::ranges::find(data, amount, &RowDistributionDetail::id);
    return found == data.end() ? nullptr : &*found;
}

const LayoutCameraDetail* RowDistributionAsset::FindLayout(int layoutId) const {
    const auto found = std::ranges::find(layouts, layoutId, &LayoutCameraDetail::id);
    return found == layouts.end() ? nullptr : &*found;
}

// Fills rows greedily, then repairs a short last one. Two rows are halved with the odd tube below:
// 7 at 5 per row goes from 5, 2 to 3, 4. An input of 0 or less gives no rows.
std::vector<int> Distribute(int total, int maxPerRow) {
    std::vector<int> rows;
    if (total <= 0 || maxPerRow <= 0) return rows;
    for (int left = total; left > 0; left -= maxPerRow) rows.push_back(std::min(maxPerRow, left));
    if (rows.size() == 1) return rows;
    if (rows.size() == 2) {
        const int sum = rows[0] + rows[1];
        return {sum / 2, sum - sum / 2};
    }
    const int last = rows.back();
    const int before = rows[rows.size() - 2];
    // A last row of at most half is merged with the one before and shared between top and bottom:
    // 12 at 5 goes from 5, 5, 2 to 3, 5, 4. A longer one moves to the middle: 14 goes from 5, 5, 4
    // to 5, 4, 5.
    if (static_cast<float>(last) <= static_cast<float>(maxPerRow) / 2) {
        rows.resize(rows.size() - 2);
        const int sum = last + before;
        rows.insert(rows.begin(), sum / 2);
        rows.push_back(sum - sum / 2);
    } else {
        const size_t middle = rows.size() / 2;
        rows.pop_back();
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(middle), last);
    }
    return rows;
}

// Rows are centred on the origin, top first: three rows 5.8 apart stand at 5.8, 0 and -5.8. An
// empty row still takes its height.
std::vector<std::optional<Vec3>> PlaceTubes(const RowDistributionDetail& split, Vec2 space, int count) {
    std::vector<std::optional<Vec3>> places(static_cast<size_t>(std::max(count, 0)));
    const int rowCount = split.RowCount();
    int placed = 0;
    for (int r = 0; r < rowCount && placed < count; ++r) {
        const int n = split.rows[static_cast<size_t>(r)];
        if (n <= 0) continue;
        const float y = space.y * static_cast<float>(rowCount - 1) / 2 - space.y * static_cast<float>(r);
        int k = 0;
        for (; k < n && placed + k < count; ++k) {
            // Centred on the row's full n, so a row cut short by `count` fills from the left. Four
            // tubes 2.1 apart start at -3.15.
            const float x = -static_cast<float>(n - 1) * space.x / 2 + space.x * static_cast<float>(k);
            places[static_cast<size_t>(placed + k)] = Vec3{x, y, 0};
        }
        placed += k;
    }
    return places;
}

namespace {

float OffsetY(const RowDistributionAsset& config, bool vip) {
    return vip ? config.camOffsetNoAdsY : config.camOffsetAdsY;
}

} // namespace

CameraFit FitFixed(const RowDistributionAsset& config, const RowDistributionDetail* split, bool vip, float cameraZ) {
    CameraFit fit;
    fit.size = split && split->overrideOrthoSize > 0 ? split->overrideOrthoSize : config.defaultOrthoSize;
    fit.position = {config.camOffsetX, OffsetY(config, vip), cameraZ};
    return fit;
}

CameraFit FitMeasured(const RowDistributionAsset& config, Vec2 boardCentre, Vec2 boardSize, bool vip, Vec2 pixels,
                      float cameraZ) {
    const Vec2 padded = boardSize + Vec2{config.camPadding, config.camPadding};
    CameraFit fit;
    const float aspect = pixels.x > 0 ? pixels.y / pixels.x : 1;
    // Half the width times height over width is the half height that shows the full width. A
    // padded width of 10 on 1080 by 1920 gives 8.89, raised to the minimum if that is 9; a padded
    // height of 20 then needs 10.
    fit.size = std::max(config.orthoMinSize, padded.x / 2 * aspect);
    if (fit.size * 2 < padded.y) fit.size = padded.y / 2;
    fit.position = {boardCentre.x + config.camOffsetX, boardCentre.y + OffsetY(config, vip), cameraZ};
    return fit;
}

} // namespace CoreKavo
