/*
 * Reads the liquid's range from content and cuts it into equal layers for the tube material.
 */
#include "games/watersort/tubes/TubeShaderConfig.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace CoreKavo {

REGISTER_CLASS(TubeShaderConfig);

void TubeShaderConfig::Describe(Fields& f) {
    f.Optional("noDelayWave", noDelayWave);
    f.Optional("timeSelectWave", timeSelectWave);
    f.Optional("waterRange", waterRange);
    f.Optional("segment", segment);
    f.Optional("heights", heights);
}

void TubeShaderConfig::GenerateHeights(int maxCapacity) {
    // At least one layer, so the division below never meets zero.
    const int capacity = std::max(maxCapacity, 1);
    // From -1.68 to 1.4 with capacity 4: 3.08 / 4 = 0.77, giving boundaries -1.68, -0.91, -0.14,
    // 0.63 and 1.4.
    segment = (waterRange.y - waterRange.x) / static_cast<float>(capacity);
    heights.clear();
    float height = waterRange.x;
    heights.push_back(height);
    for (int k = 0; k < capacity; ++k) {
        height += segment;
        heights.push_back(height);
    }
}

} // namespace CoreKavo
