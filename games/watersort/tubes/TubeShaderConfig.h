// "GameAssets/TubeShaderConfig": the liquid's range in the tube material and the layer boundaries, shared by all tubes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/maths/Vectors.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace CoreKavo {

class TubeShaderConfig : public zelto::SingletonScriptObject<TubeShaderConfig> {
public:
    static constexpr std::string_view SH_RANGE = "_Range";
    static constexpr std::string_view SH_HEIGHT = "_Height";
    static constexpr std::string_view SH_COLOR = "_Color0";
    static constexpr std::string_view SH_SHOW_COLOR = "_ShowColor0";
    static constexpr std::string_view SH_SCALE = "_SARM";
    static constexpr std::string_view SH_FILL = "_FillAmount";

    void Describe(Fields& f) override;

    // capacity + 1 boundaries from the bottom of the range, each the last plus one segment.
    void GenerateHeights(int maxCapacity);

    bool noDelayWave = true;
    float timeSelectWave = 0.5f;
    Vec2 waterRange{-1.68f, 1.4f};
    float segment = 0.77f;
    std::vector<float> heights;
};

} // namespace CoreKavo
