/*
 * Gives the game its camera edges, layer counts, timers, canvas scaling, log switches and debug
 * output through one shared component. The public timer methods only start a routine on this
 * component; the work happens in private coroutines, which resume each frame or after a wait.
 * CameraMinX, CameraMaxX and GetBlockLayerQuantity keep their first nonzero result, so they do not
 * follow later changes of the camera or the mask. The log switches go through VerifyLog, which
 * picks up the test configuration once it is available.
 */
#include "games/screwpuzzle/tools/Tool.h"

#include <bit>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Line.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/pointer/HitTest.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/screwpuzzle/config/HZConfig.h"
#include "platform/storage/DataFolder.h"

namespace HZ {

REGISTER_CLASS(Tool);

void Tool::Describe(Fields& f) {
    Component::Describe(f);
    // Optional because each mask has a default in the class: layers 8 to 15 for the blocks, then
    // 16, 17, 18 and 20.
    f.Optional("blockLayerMasks", blockLayerMasks);
    f.Optional("blockHoleLayerMask", blockHoleLayerMask);
    f.Optional("holeLayerMask", holeLayerMask);
    f.Optional("screwLayerMask", screwLayerMask);
    f.Optional("highlightLayerMask", highlightLayerMask);
}

namespace {

// orthographicSize is half the height of the view, so multiplying it by width over height gives
// half the width: 5 on a 1920 by 1080 screen gives about 8.89. A height of 0 counts as a square
// view, which avoids the division by zero.
float HalfWidth(const Camera& camera) {
    const Vec2 size = Screen::Size();
    return camera.orthographicSize * (size.y > 0 ? size.x / size.y : 1);
}

} // namespace

float Tool::CameraMinX() {
    const Ref<Camera> camera = Camera::Main();
    // 0 doubles as the mark for "not computed yet". Without a main camera nothing is stored, so a
    // later call tries again.
    if (cameraMinX == 0 && camera) cameraMinX = camera->GetNode().Position().x - HalfWidth(*camera);
    return cameraMinX;
}

float Tool::CameraMaxX() {
    const Ref<Camera> camera = Camera::Main();
    if (cameraMaxX == 0 && camera) cameraMaxX = camera->GetNode().Position().x + HalfWidth(*camera);
    return cameraMaxX;
}

// The vertical edges are worked out anew on each call and are measured from y 0, whatever the
// camera's height.
float Tool::CameraMinY() const {
    const Ref<Camera> camera = Camera::Main();
    return camera ? -camera->orthographicSize : 0;
}

float Tool::CameraMaxY() const {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->orthographicSize : 0;
}

int Tool::GetFirstBlockLayer() const {
    // The count of trailing zero bits is the index of the lowest set bit: the default mask, 0xff
    // shifted by 8, gives 8. An empty mask would give the mask's full bit width, which is no
    // layer.
    return std::countr_zero(blockLayerMasks.bits);
}

int Tool::GetBlockLayerQuantity() {
    // One set bit is one layer, so the default mask gives 8. The mask must have its final value
    // before the first call, as the count is then kept.
    if (nBlockLayers == 0) nBlockLayers = std::popcount(blockLayerMasks.bits);
    return nBlockLayers;
}

void Tool::CooldownBySec(float time, std::function<void()> actionAfterCd, std::function<void(float)> actionEachTick,
                         std::function<bool()> stopImmediateCond, bool isDoActionWhenStopCdImmediate) {
    StartRoutine(this, CooldownRoutine(time, std::move(actionAfterCd), std::move(actionEachTick),
                                       std::move(stopImmediateCond), isDoActionWhenStopCdImmediate));
}

void Tool::LoopEachDeltaTime(float totalTime, std::function<void(float)> actionEachTick,
                             std::function<bool()> stopImmediateCond, bool isDoActionWhenStopCdImmediate) {
    // The empty end action makes this the same countdown as CooldownBySec, with nothing to run
    // when it finishes.
    StartRoutine(this, CooldownRoutine(totalTime, {}, std::move(actionEachTick), std::move(stopImmediateCond),
                                       isDoActionWhenStopCdImmediate));
}

void Tool::CooldownByTick(int tick, std::function<void()> actionAfterCd) {
    StartRoutine(this, TickRoutine(tick, std::move(actionAfterCd)));
}

void Tool::Loop(float periodTime, std::function<void()> action, std::function<bool()> stopCond, bool isActionOnBegin) {
    StartRoutine(this, OpenLoop(periodTime, std::move(action), std::move(stopCond), isActionOnBegin));
}

void Tool::Loop(float periodTime, std::function<void(int)> action, int nLoops, bool isActionOnBegin,
                std::function<bool()> stopImmediateCond) {
    StartRoutine(this,
                 CountedLoop(periodTime, std::move(action), nLoops, isActionOnBegin, std::move(stopImmediateCond)));
}

// The callables are taken by value because the coroutine outlives the call that starts it;
// references to the caller's arguments would dangle after the first wait.
Routine Tool::CooldownRoutine(float time, std::function<void()> actionAfterCd,
                              std::function<void(float)> actionEachTick, std::function<bool()> stopImmediateCond,
                              bool isDoActionWhenStopCdImmediate) {
    float passed = 0;
    // With a time of 1 and frames of 0.4 s, the ticks get 0, 0.4 and 0.8; `passed` then reaches
    // 1.2, the loop ends and the end action runs. No tick is given the full time, so an
    // animation's last state belongs in the end action. The stop condition is asked before each
    // tick, the first included.
    while (passed < time) {
        if (stopImmediateCond && stopImmediateCond()) {
            if (isDoActionWhenStopCdImmediate && actionAfterCd) actionAfterCd();
            co_return;
        }
        if (actionEachTick) actionEachTick(passed);
        co_await NextFrame();
        passed += Time::Delta();
    }
    if (actionAfterCd) actionAfterCd();
}

Routine Tool::TickRoutine(int tick, std::function<void()> actionAfterCd) {
    for (int i = 0; i < tick; ++i) co_await NextFrame();
    if (actionAfterCd) actionAfterCd();
}

Routine Tool::OpenLoop(float periodTime, std::function<void()> action, std::function<bool()> stopCond,
                       bool isActionOnBegin) {
    for (bool first = true;; first = false) {
        // An empty condition ends the loop before any action, so a caller has to supply one.
        // `action` is called without a check and must not be empty.
        if (!stopCond || stopCond()) co_return;
        if (!first || isActionOnBegin) action();
        co_await Seconds(periodTime);
    }
}

Routine Tool::CountedLoop(float periodTime, std::function<void(int)> action, int nLoops, bool isActionOnBegin,
                          std::function<bool()> stopImmediateCond) {
    bool first = true;
    // The decrement below cancels the loop's increment on a silent first pass, so the index still
    // starts at 0. With nLoops 3 and no action at the beginning, the actions get 0, 1 and 2 after
    // one, two and three periods. After the last action one more period passes before the routine
    // ends. An nLoops of 0 or less ends it at once.
    for (int i = 0;; ++i) {
        if (i >= nLoops || (stopImmediateCond && stopImmediateCond())) co_return;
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
    // The digit characters are consecutive, so '0' + 7 is '7'. A length of 0 or less gives an
    // empty string.
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + random.Range(0, 10));
    return digits;
}

// Works on the current values, so calls compound: 2 followed by 0.5 brings the sizes back. `scale`
// must not be 0, because sliced images divide by it. The root's own anchored position stays as it
// is; only descendants are moved.
void Tool::Scale(Node& rect, float scale) {
    rect.SetSizeDelta(rect.SizeDelta() * scale);
    if (const Ref<Image> image = rect.Get<Image>()) {
        const bool sliced = image->GetType() == Image::Type::Sliced ||
                            (image->GetType() == Image::Type::Auto && image->GetSprite().Border() != Vec4(0));
        // Fewer pixels per unit draw a border larger, hence the division: 100 at a scale of 2
        // becomes 50, and the border doubles.
        if (sliced) image->SetPixelsPerUnit(image->PixelsPerUnit() / scale);
    }
    if (const Ref<Label> text = rect.Get<Label>()) text->SetFontSize(text->FontSize() * scale);
    for (const Ref<Node>& child : rect.ChildRefs()) {
        child->SetAnchoredPosition(child->AnchoredPosition() * scale);
        Scale(*child, scale);
    }
}

Tween Tool::DOColorGradient(Label& text, const TextGradient& target, float duration) {
    // The start colours are copied once, so every tick blends from the same base and not from the
    // previous tick's result. A channel going from 0.2 to 1.0 stands at 0.6 when the value is 0.5.
    const TextGradient start = text.Look().gradient;
    const Ref<Label> label = &text;
    return Tween::Float(&text, 0, 1, duration, [label, start, target](float value) {
        if (!label) return;
        // Keeps a value outside 0 to 1 from pushing the colours past either end.
        const float t = std::clamp(value, 0.0f, 1.0f);
        label->SetGradient({start.topLeft + (target.topLeft - start.topLeft) * t,
                            start.topRight + (target.topRight - start.topRight) * t,
                            start.bottomLeft + (target.bottomLeft - start.bottomLeft) * t,
                            start.bottomRight + (target.bottomRight - start.bottomRight) * t});
    });
}

bool Tool::IsPrintLog() {
    VerifyLog();
    return testConfig && testConfig->isPrintLog;
}

bool Tool::IsPrintLogUpdate() {
    VerifyLog();
    return testConfig && testConfig->isPrintLogUpdate;
}

void Tool::VerifyLog() {
    if (const std::optional<std::filesystem::path> file = platform::DataFolder::Resolve("/HZLog.txt")) {
        std::error_code ignored;
        // The existence test matters because opening an ofstream would empty a log that is already
        // there. The folder is made first, as ofstream creates files but no directories. The calls
        // that take `ignored` report failures there instead of throwing.
        if (!std::filesystem::exists(*file, ignored)) {
            std::filesystem::create_directories(file->parent_path(), ignored);
            std::ofstream{*file};
        }
    }
    // Tried again on each call until a configuration turns up; from then on the same object is
    // kept.
    if (!testConfig) {
        const Ref<HZConfig> config = HZConfig::Ins();
        if (config) testConfig = config->testConfig;
    }
}

std::string Tool::LogBase(std::string_view script, std::string_view msg, const std::function<bool()>& isPrintToConsole,
                          std::string_view prefix) {
    VerifyLog();
    const std::string line =
        fmt::format("{}[{}] [{}] {}", prefix, Calendar::Now().Format("yyyy-MM-dd HH:mm:ss"), script, msg);
    // The line is returned whether or not it is printed, and it is not written to the log file
    // here.
    if (isPrintToConsole && isPrintToConsole()) Log::Info("{}", line);
    return line;
}

void Tool::DebugDrawRect(const Node& rect, const Color& color, float time) {
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    const Ref<Node> node = Node::Create("DebugRect");
    const Ref<Line> line = node->Add<Line>();
    // The first corner is repeated to close the outline, as four edges need five points.
    line->SetPoints({corners[0], corners[1], corners[2], corners[3], corners[0]});
    line->SetColors(color, color);
    node->Destroy(time);
}

void Tool::DebugRaycast() {
    if (!Input::GetMouseButtonDown(MouseButton::Left)) return;
    const Vec2 pointer = Input::PointerPosition();
    Log::Info("--- CLICK DEBUG START ---");
    if (HitTest::IsOverUi(pointer)) {
        Log::Info("UI is blocking the click!");
        for (const Ref<Node>& hit : HitTest::UiAt(pointer)) {
            Log::Info("<color=yellow>Hit UI: {}</color> (Layer: {})", hit->Name(), hit->Layer());
        }
    } else {
        Log::Info("No UI detected. Checking Physics...");
    }
    // Colliders are looked up even when UI covers the pointer, so one click can list both. Without
    // a main camera the list is empty.
    const Ref<Camera> camera = Camera::Main();
    const std::vector<Ref<Collider2D>> hits =
        camera ? Physics2D::OverlapPointAll(Vec2(camera->ScreenToWorld(Vec3(pointer, 0))))
               : std::vector<Ref<Collider2D>>{};
    for (const Ref<Collider2D>& hit : hits) {
        Log::Info("<color=cyan>Hit Physics: {}</color> (Layer: {})", hit->GetNode().Name(), hit->GetNode().Layer());
    }
    if (hits.empty()) Log::Info("No Physics Colliders hit.");
    Log::Info("--- CLICK DEBUG END ---");
}

bool Tool::IsDebugMode() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    const zelto::ProfileConfig* profile = config ? config->SelectedProfile() : nullptr;
    return profile && profile->debugLog;
}

} // namespace HZ
