/*
 * Answers each settings read from the live config, or from a default-built part when the config or
 * that part is absent. Most getters go through Read with a pointer to the part they want; the
 * stage count takes its own way because the level list is loaded on demand.
 */
#include "games/screwpuzzle/config/Constant.h"

namespace HZ::Constant {
namespace {

template <class Part>
const Part& Read(std::shared_ptr<Part> HZConfig::* part) {
    // One default object per part type, kept for the program's life, so the returned reference
    // stays valid after the call.
    static const Part fallback;
    const HZConfig* config = HZConfig::Ins();
    return config && config->*part ? *(config->*part) : fallback;
}

} // namespace

int NStages() {
    static const LevelGeneralConfig fallback;
    const HZConfig* config = HZConfig::Ins();
    // Asks the getter and not the member, which is still null until the level list is first
    // loaded.
    const LevelGeneralConfig* levels = config ? config->GetLevelGeneralConfig() : nullptr;
    return (levels ? *levels : fallback).nChildrenLevels;
}

float DeadTime() {
    return Read(&HZConfig::generalConfig).deadTime;
}

float DeadTimeCd() {
    return Read(&HZConfig::generalConfig).deadTimeCd;
}

float FalloutForce() {
    return Read(&HZConfig::blockGeneralConfig).falloutForce;
}

float SwingForce() {
    return Read(&HZConfig::blockGeneralConfig).swingForce;
}

float BlockDeadAmplitudeAngleOfOscillation() {
    return Read(&HZConfig::blockGeneralConfig).blockDeadAmplitudeAngleOfOscillation;
}

float SlidingForce() {
    return Read(&HZConfig::blockGeneralConfig).slidingForce;
}

Color FalloutParticleColor(RandomStream& random) {
    const std::vector<Color>& colours = Read(&HZConfig::blockGeneralConfig).falloutParticleColors;
    // An empty list is settled before the draw, as it has no index to draw.
    return colours.empty() ? Color::White() : colours[random.Index(colours.size())];
}

float ScrewAssembleAnimTime() {
    return Read(&HZConfig::screwGeneralConfig).assemblingAnimTime;
}

float ScrewLoosenAnimTime() {
    return Read(&HZConfig::screwGeneralConfig).loosenAnimTime;
}

float ScrewLoosenY() {
    return Read(&HZConfig::screwGeneralConfig).loosenY;
}

float ScrewTranslatingTime() {
    return Read(&HZConfig::screwGeneralConfig).translateTime;
}

} // namespace HZ::Constant
