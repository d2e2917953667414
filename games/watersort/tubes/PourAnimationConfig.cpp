/*
 * Reads the pour settings and answers lookups by layer count or wave state. Angles and times go
 * through `Nearest`, which accepts an inexact match with a warning, while waves need an exact
 * state or fall back to Idle. Each lookup has a built-in answer for an empty list, so callers get
 * a usable value without a check.
 */
#include "games/watersort/tubes/PourAnimationConfig.h"

#include <cstdlib>

#include "engine/content/Fields.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(PourAnimationConfig);

namespace {

// The entry whose key is nearest, the first of two as near; null for none.
template <class Entry, class Key>
const Entry* Nearest(const std::vector<Entry>& entries, Key Entry::* key, int wanted) {
    const Entry* best = nullptr;
    for (const Entry& entry : entries) {
        // The strict comparison keeps the earlier entry on a tie: with keys 1 and 3 and 2 wanted,
        // both are 1 away and the one listed first stays.
        if (!best || std::abs(entry.*key - wanted) < std::abs(best->*key - wanted)) best = &entry;
    }
    if (best && best->*key != wanted) {
        GameLog::Warn("No pour entry for " + std::to_string(wanted) + ": the nearest stands in", LogTag::Gameplay);
    }
    // Points into the caller's list, so it holds only while that list is unchanged; the lookups
    // below copy from it at once.
    return best;
}

} // namespace

void PourAnimationData::Describe(Fields& f) {
    f.Optional("capacity", capacity);
    f.Optional("angle", angle);
}

void PourTimeData::Describe(Fields& f) {
    f.Optional("height", height);
    f.Optional("time", time);
}

void WaterWaveData::Describe(Fields& f) {
    f.Optional("state", state);
    f.Optional("waveHeight", waveHeight);
    f.Optional("waveSpeed", waveSpeed);
    f.Optional("waveFrequence", waveFrequence);
}

void PourAnimationConfig::Describe(Fields& f) {
    f.Optional("pourData", pourData);
    f.Optional("timeData", timeData);
    f.Optional("waterWaveDatas", waterWaveDatas);
    f.Optional("scaleCurve", scaleCurve);
    f.Optional("liquidParabol", liquidParabol);
    f.Optional("scaleElipWidth", scaleElipWidth);
    f.Optional("scaleElipHeight", scaleElipHeight);
    f.Optional("waterLineScale", waterLineScale);
    f.Optional("shakeAngle", shakeAngle);
    f.Optional("timeShake", timeShake);
    f.Optional("shakeLoop", shakeLoop);
    f.Optional("orderLayerSelected", orderLayerSelected);
    f.Optional("orderLayerUnselect", orderLayerUnselect);
    f.Optional("timeFadeColor", timeFadeColor);
    f.Optional("timeMoveUp", timeMoveUp);
    f.Optional("timeMoveDown", timeMoveDown);
    f.Optional("timeMove", timeMove);
}

PourAnimationData PourAnimationConfig::FindAnglePour(int capacity) const {
    const PourAnimationData* found = Nearest(pourData, &PourAnimationData::capacity, capacity);
    // The result carries the found entry's own capacity, not the one asked for: with 4 as the
    // highest entry, asking for 5 returns capacity 4. Only the fallback repeats the asked number.
    return found ? *found : PourAnimationData{capacity, 90};
}

float PourAnimationConfig::FindTimePour(int height) const {
    const PourTimeData* found = Nearest(timeData, &PourTimeData::height, height);
    // This fallback differs from the 0.2 seconds that a `PourTimeData` starts with.
    return found ? found->time : 0.5f;
}

WaterWaveData PourAnimationConfig::FindWaterWaveData(WaveState state) const {
    for (const WaterWaveData& wave : waterWaveDatas) {
        if (wave.state == state) return wave;
    }
    // A second pass, so that an Idle entry listed early can't win over an exact match further on.
    for (const WaterWaveData& wave : waterWaveDatas) {
        if (wave.state == WaveState::Idle) return wave;
    }
    return {};
}

} // namespace CoreKavo
