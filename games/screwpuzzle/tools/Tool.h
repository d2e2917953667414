// The screw puzzle's toolbox: the main camera's view edges, the board's layer masks, timers in game time that run on
// this component, the money texts and the debug switches.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/render/LayerMask.h"
#include "engine/text/TextStyle.h"
#include "framework/core/singletons/SingletonMono.h"

inline namespace engine {
class Label;
}

namespace HZ {

struct TestConfig;

class Tool : public zelto::SingletonMono<Tool> {
public:
    void Describe(Fields& f) override;

    // Cached once computed; an edge of exactly 0 is computed again on each call.
    float CameraMinX();
    float CameraMaxX();
    float CameraMinY() const;
    float CameraMaxY() const;

    int BlockLayerMasks() const { return static_cast<int>(blockLayerMasks.bits); }
    int BlockHoleLayerMask() const { return static_cast<int>(blockHoleLayerMask.bits); }
    int HoleLayerMask() const { return static_cast<int>(holeLayerMask.bits); }
    int ScrewLayerMask() const { return static_cast<int>(screwLayerMask.bits); }
    int HighlightLayerMask() const { return static_cast<int>(highlightLayerMask.bits); }
    bool IsBrickLayer(const Node& node) const { return blockLayerMasks.Contains(node.Layer()); }
    // The lowest block layer; the mask must hold one.
    int GetFirstBlockLayer() const;
    int GetBlockLayerQuantity();

    // Counts scaled frame time from 0, calling `actionEachTick` with the seconds passed before each frame; a stop
    // ends it without `actionAfterCd` unless `isDoActionWhenStopCdImmediate`. A time of 0 runs `actionAfterCd` at once.
    void CooldownBySec(float time, std::function<void()> actionAfterCd, std::function<void(float)> actionEachTick = {},
                       std::function<bool()> stopImmediateCond = {}, bool isDoActionWhenStopCdImmediate = false);
    void LoopEachDeltaTime(float totalTime, std::function<void(float)> actionEachTick,
                           std::function<bool()> stopImmediateCond = {}, bool isDoActionWhenStopCdImmediate = false);
    // After that many frames; 0 at once.
    void CooldownByTick(int tick, std::function<void()> actionAfterCd);
    // Every period until the condition holds, which is asked first each time.
    void Loop(float periodTime, std::function<void()> action, std::function<bool()> stopCond, bool isActionOnBegin);
    // Exactly nLoops actions, given the pass index from 0: at once and then every period, or from one period on.
    void Loop(float periodTime, std::function<void(int)> action, int nLoops, bool isActionOnBegin,
              std::function<bool()> stopImmediateCond = {});
    void Loop(float periodTime, std::function<void(int)> action, int nLoops, std::function<bool()> stopImmediateCond) {
        Loop(periodTime, std::move(action), nLoops, true, std::move(stopImmediateCond));
    }

    // Grows a canvas rectangle and everything in it by `scale`: sizes, sliced pictures' borders, font sizes and the
    // children's anchored places, depth first.
    static void Scale(Node& rect, float scale);
    // Turns the text's four corner colours from where they are to `target` over `duration`.
    static Tween DOColorGradient(Label& text, const TextGradient& target, float duration);

    // `length` digits.
    std::string RandomNumber(int length);
    // The selected profile's debug switch; false without a profile.
    static bool IsDebugMode();
    // The configuration's log switches.
    bool IsPrintLog();
    bool IsPrintLogUpdate();
    // Silent, as the game ships.
    static void Log(std::string_view, std::string_view) {}
    static void LogUpdate(std::string_view, std::string_view) {}
    static void ClearLog() {}
    // "{prefix}[yyyy-MM-dd HH:mm:ss] [script] msg", to the console when `isPrintToConsole` says so.
    std::string LogBase(std::string_view script, std::string_view msg, const std::function<bool()>& isPrintToConsole,
                        std::string_view prefix = "");
    // Makes the empty log file in the data folder when it is missing, and reads the log switches once.
    void VerifyLog();

    // Aids for finding out what a touch reaches; the game calls neither.
    // The rectangle's four world edges as lines for `time` seconds.
    static void DebugDrawRect(const Node& rect, const Color& color, float time);
    // On a press of the primary button, logs the canvas elements and the colliders under the pointer.
    static void DebugRaycast();

    LayerMask blockLayerMasks{0xffu << 8};
    LayerMask blockHoleLayerMask = LayerMask::Only(16);
    LayerMask holeLayerMask = LayerMask::Only(17);
    LayerMask screwLayerMask = LayerMask::Only(18);
    LayerMask highlightLayerMask = LayerMask::Only(20);

private:
    Routine CooldownRoutine(float time, std::function<void()> actionAfterCd, std::function<void(float)> actionEachTick,
                            std::function<bool()> stopImmediateCond, bool isDoActionWhenStopCdImmediate);
    Routine TickRoutine(int tick, std::function<void()> actionAfterCd);
    Routine OpenLoop(float periodTime, std::function<void()> action, std::function<bool()> stopCond,
                     bool isActionOnBegin);
    Routine CountedLoop(float periodTime, std::function<void(int)> action, int nLoops, bool isActionOnBegin,
                        std::function<bool()> stopImmediateCond);

    float cameraMinX = 0;
    float cameraMaxX = 0;
    int nBlockLayers = 0;
    RandomStream random{1};
    std::shared_ptr<const TestConfig> testConfig;
};

} // namespace HZ
