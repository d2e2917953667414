#include "games/screwpuzzle/tools/Tool.h"

#include <bit>

#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/config/GlobalConfig.h"

namespace HZ {

REGISTER_CLASS(Tool);

void Tool::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("blockLayerMasks", blockLayerMasks);
    f.Optional("blockHoleLayerMask", blockHoleLayerMask);
    f.Optional("holeLayerMask", holeLayerMask);
    f.Optional("screwLayerMask", screwLayerMask);
    f.Optional("highlightLayerMask", highlightLayerMask);
    f.Optional("isPrintLog", isPrintLog);
    f.Optional("isPrintLogUpdate", isPrintLogUpdate);
}

namespace {

float HalfWidth(const Camera& camera) {
    const Vec2 size = Screen::Size();
    return camera.orthographicSize * (size.y > 0 ? size.x / size.y : 1);
}

} // namespace

float Tool::CameraMinX() {
    const Ref<Camera> camera = Camera::Main();
    if (cameraMinX == 0 && camera) cameraMinX = camera->GetNode().Position().x - HalfWidth(*camera);
    return cameraMinX;
}

float Tool::CameraMaxX() {
    const Ref<Camera> camera = Camera::Main();
    if (cameraMaxX == 0 && camera) cameraMaxX = camera->GetNode().Position().x + HalfWidth(*camera);
    return cameraMaxX;
}

float Tool::CameraMinY() const {
    const Ref<Camera> camera = Camera::Main();
    return camera ? -camera->orthographicSize : 0;
}

float Tool::CameraMaxY() const {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->orthographicSize : 0;
}

int Tool::GetFirstBlockLayer() const {
    return std::countr_zero(blockLayerMasks.bits);
}

int Tool::GetBlockLayerQuantity() {
    if (nBlockLayers == 0) nBlockLayers = std::popcount(blockLayerMasks.bits);
    return nBlockLayers;
}

void Tool::CooldownBySec(float time, std::function<void()> after, std::function<void(float)> eachTick,
                         std::function<bool()> stop, bool doAfterWhenStopped) {
    StartRoutine(this,
                 CooldownRoutine(time, std::move(after), std::move(eachTick), std::move(stop), doAfterWhenStopped));
}

void Tool::LoopEachDeltaTime(float totalTime, std::function<void(float)> eachTick, std::function<bool()> stop,
                             bool doAfterWhenStopped) {
    StartRoutine(this, CooldownRoutine(totalTime, {}, std::move(eachTick), std::move(stop), doAfterWhenStopped));
}

void Tool::CooldownByTick(int ticks, std::function<void()> after) {
    StartRoutine(this, TickRoutine(ticks, std::move(after)));
}

void Tool::Loop(float periodTime, std::function<void()> action, std::function<bool()> stop, bool isActionOnBegin) {
    StartRoutine(this, OpenLoop(periodTime, std::move(action), std::move(stop), isActionOnBegin));
}

void Tool::Loop(float periodTime, std::function<void(int)> action, int nLoops, bool isActionOnBegin,
                std::function<bool()> stop) {
    StartRoutine(this, CountedLoop(periodTime, std::move(action), nLoops, isActionOnBegin, std::move(stop)));
}

Routine Tool::CooldownRoutine(float time, std::function<void()> after, std::function<void(float)> eachTick,
                              std::function<bool()> stop, bool doAfterWhenStopped) {
    float passed = 0;
    while (passed < time) {
        if (stop && stop()) {
            if (doAfterWhenStopped && after) after();
            co_return;
        }
        if (eachTick) eachTick(passed);
        co_await NextFrame();
        passed += Time::Delta();
    }
    if (after) after();
}

Routine Tool::TickRoutine(int ticks, std::function<void()> after) {
    for (int i = 0; i < ticks; ++i) co_await NextFrame();
    if (after) after();
}

Routine Tool::OpenLoop(float periodTime, std::function<void()> action, std::function<bool()> stop,
                       bool isActionOnBegin) {
    for (bool first = true;; first = false) {
        if (!stop || stop()) co_return;
        if (!first || isActionOnBegin) action();
        co_await Seconds(periodTime);
    }
}

Routine Tool::CountedLoop(float periodTime, std::function<void(int)> action, int nLoops, bool isActionOnBegin,
                          std::function<bool()> stop) {
    bool first = true;
    for (int i = 0;; ++i) {
        if (i >= nLoops || (stop && stop())) co_return;
        if (isActionOnBegin || !first)
            action(i);
        else
            --i;
        first = false;
        co_await Seconds(periodTime);
    }
}

std::string Tool::RandomNumber(int length) {
    std::string digits;
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + random.Range(0, 10));
    return digits;
}

bool Tool::IsDebugMode() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    const zelto::ProfileConfig* profile = config ? config->SelectedProfile() : nullptr;
    return profile && profile->debugLog;
}

} // namespace HZ
