// "GameAssets/PourAnimationConfig": how a pour moves. The tilt at which a tube pours by the layers it holds, the time
// a pour takes by the layers poured, the liquid's wave in each state, and the draw orders and times of a selection.
// A count without an entry takes the nearest entry's value.
#pragma once

#include <vector>

#include "engine/motion/Curve.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace CoreKavo {

enum class WaveState { Idle, Select, Pouring, Recieved };

struct PourAnimationData {
    void Describe(Fields& f);
    // Layers held.
    int capacity = 4;
    float angle = 15;
};

struct PourTimeData {
    void Describe(Fields& f);
    // Layers poured.
    int height = 1;
    float time = 0.2f;
};

struct WaterWaveData {
    void Describe(Fields& f);
    WaveState state = WaveState::Idle;
    float waveHeight = 0.1f;
    float waveSpeed = 1;
    float waveFrequence = 1;
};

class PourAnimationConfig : public zelto::SingletonScriptObject<PourAnimationConfig> {
public:
    void Describe(Fields& f) override;

    // The nearest entry by capacity; a level 90-degree tilt without entries.
    PourAnimationData FindAnglePour(int capacity) const;
    // The nearest entry by height; half a second without entries.
    float FindTimePour(int height) const;
    // The Idle entry when the state has none; the defaults without entries.
    WaterWaveData FindWaterWaveData(WaveState state) const;

    std::vector<PourAnimationData> pourData;
    std::vector<PourTimeData> timeData;
    std::vector<WaterWaveData> waterWaveDatas;
    // The liquid's shape while a tube is tilted, by the tilt's share of a right angle: "_SARM", "_Curve",
    // "_ElipWidth" and "_ElipHeight". A curve left empty writes nothing.
    Curve scaleCurve;
    Curve liquidParabol;
    Curve scaleElipWidth;
    Curve scaleElipHeight;
    // The stream's width scale as a pour starts; it narrows to nothing as the pour ends.
    float waterLineScale = 0.1f;
    // The swing of a refused tap's shake, four swings' time, and half the number of swings.
    float shakeAngle = 15;
    float timeShake = 0.2f;
    int shakeLoop = 4;
    int orderLayerSelected = 5;
    int orderLayerUnselect = 2;
    float timeFadeColor = 0.25f;
    float timeMoveUp = 0.3f;
    float timeMoveDown = 0.3f;
    float timeMove = 0.3f;
};

} // namespace CoreKavo
