/*
 * Plays one stage at a time: Load replaces the old board with one built from the config, and each
 * frame turns a pointer press into at most one hole tap. The start calls Load directly, while the
 * keys and the timer after a clear go through Next. Next treats the stages as one running list,
 * two to a level, that wraps at both ends.
 */
#include "games/screwpuzzle/board/ScrewBench.h"

#include <fmt/format.h>

#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "games/screwpuzzle/board/BoardLook.h"

namespace HZ {
namespace {

// The search radius around a press, so that a press beside a hole still finds it.
constexpr float kTouchSize = 0.4f;
} // namespace

REGISTER_CLASS(ScrewBench);

void ScrewBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("level", level);
    f.Optional("stage", stage);
    f.Optional("caption", caption);
}

void ScrewBench::OnStart() {
    Load();
}

void ScrewBench::Load() {
    if (root) {
        root->SetActive(false);
        root->Destroy();
    }
    clearedFor = 0;
    const HZConfig* config = HZConfig::Ins();
    const ChildLevelConfig* record = config ? config->GetStageConfig(level, stage) : nullptr;
    if (!record || !config->blockGeneralConfig) return;
    root = Node::Create("Board", GetNode());
    board = root->Add<StageBoard>();
    board->Build(*record, *config);
    const Ref<Camera> camera = Camera::Main();
    if (camera) camera->orthographicSize = record->cameraSize;
    // The bottom edge of the view: a camera at y 1 with size 10 gives -9. Without a camera the
    // view is taken as centred on y 0.
    board->SetFalloutY(camera ? camera->GetNode().Position().y - camera->orthographicSize : -record->cameraSize);
    board->SetPlaying(true);

    DressBoard(*board, *record, *config);
    board->OnHolesStageStarted();
    board->OnBlocksStageStarted();
    board->OnScrewsStageStarted();
    if (caption) caption->SetText(fmt::format("Level {} · stage {}", level, stage));
}

void ScrewBench::Next(int by) {
    const HZConfig* config = HZConfig::Ins();
    const int levels = config ? config->LevelCount() : 0;
    if (levels < 1) return;
    int index = (level - 1) * 2 + (stage - 1) + by;
    // The remainder keeps the sign in C++, so the count is added and the remainder taken again.
    // With 10 levels, one step back from level 1 stage 1 gives -1, then 19, which is level 10
    // stage 2.
    index = (index % (levels * 2) + levels * 2) % (levels * 2);
    level = index / 2 + 1;
    stage = index % 2 + 1;
    Load();
}

// The tap rule: lift a seated screw, put the lifted one back or into a free hole; a covered hole refuses it.
void ScrewBench::Tap(Vec2 point) {
    int nearest = -1;
    for (const Ref<Collider2D>& hit :
         Physics2D::OverlapCircleAll(point, kTouchSize, LayerMask::Only(StageBoard::HoleLayer))) {
        for (int h = 0; h < board->HoleCount(); ++h) {
            if (board->HoleNode(h).Get() != &hit->GetNode()) continue;
            if (nearest < 0 ||
                glm::distance(board->HolePosition(h), point) < glm::distance(board->HolePosition(nearest), point))
                nearest = h;
        }
    }
    if (nearest >= 0) board->TapHole(nearest);
}

void ScrewBench::OnUpdate() {
    // Read before the board test, so the keys work even when no board was built.
    if (Input::GetKeyDown(Key::N)) Next(1);
    if (Input::GetKeyDown(Key::P)) Next(-1);
    if (!board) return;
    if (board->Cleared()) {
        clearedFor += Time::Delta();
        if (clearedFor > 1.5f) Next(1);
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Input::PointerDown()) return;
    // The depth reaches the plane z = 0, where the screws lie: a camera at z -10 gives 10.
    const Vec3 world = camera->ScreenToWorld(Vec3(Input::PointerPosition(), -camera->GetNode().Position().z));
    Tap(Vec2(world));
}

} // namespace HZ
