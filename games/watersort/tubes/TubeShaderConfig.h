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
    static constexpr std::string_view SH_WAVE_FREQ = "_Frequence";
    // Bare, the body wave's height; with a boundary index, that boundary.
    static constexpr std::string_view SH_WAVE_HEIGHT = "_Height";
    static constexpr std::string_view SH_WAVE_SPEED = "_Speed";
    static constexpr std::string_view SH_WAVE_RTL = "_RTL";
    static constexpr std::string_view SH_ELIPSE = "_UseElip";
    static constexpr std::string_view SH_PARABOL_CURVE = "_Curve";
    static constexpr std::string_view SH_ANGLE_TUBE = "_AngleTube";
    static constexpr std::string_view SH_ELIP_COLOR = "_ElipColor";
    static constexpr std::string_view SH_ELIP_WIDTH = "_ElipWidth";
    static constexpr std::string_view SH_ELIP_HEIGHT = "_ElipHeight";
    static constexpr std::string_view SH_ELIP_RAMGE = "_ElipRange";
    static constexpr std::string_view SH_ELIP_TEX = "_ElipTexture";
    static constexpr std::string_view SH_ELIP_WAVE_FREQ = "_Elip_Wave_Frequence";
    static constexpr std::string_view SH_ELIP_WAVE_HEIGHT = "_Elip_Wave_Height";
    static constexpr std::string_view SH_ELIP_WAVE_SPEED = "_Elip_Wave_Speed";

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
