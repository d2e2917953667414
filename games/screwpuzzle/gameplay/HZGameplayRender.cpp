#include "games/screwpuzzle/gameplay/HZGameplayRender.h"

#include "engine/motion/Tween.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "games/screwpuzzle/board/BlockManager.h"
#include "games/screwpuzzle/board/HoleManager.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"

namespace HZ {

REGISTER_CLASS(HZGameplayRender);

namespace {
constexpr float k_winToWinPopupShowedTime = 3;
constexpr float kOutOfSight = 5000;
constexpr float kSideMargin = 0.35f;
} // namespace

void HZGameplayRender::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("gameplayManager", gameplayManager);
    f.Required("container", container);
    f.Optional("table", table);
    f.Optional("highlightCamera", highlightCamera);
    f.Optional("highlightUICanvas", highlightUICanvas);
    f.Optional("highlightCover", highlightCover);
}

void HZGameplayRender::OnCreate() {
    if (table) initTableSize = table->Size();
    HZGameplay& game = *gameplayManager;
    game.OnInitStageEvent.Add(this, &HZGameplayRender::InitStage);
    game.OnInitStageCompleteEvent.Add(this, &HZGameplayRender::OnStageInitCompleted);
    game.OnStageStartedEvent.Add(this, &HZGameplayRender::StartStage);
    game.OnWinEvent.Add(this, [this] { Tween::Delay(this, k_winToWinPopupShowedTime, [this] { EndGame(); }); });
    game.OnLossTempEvent.Add(this, [this] { SetBoardShown(false); });
    game.OnContinueEvent.Add(this, [this] { SetBoardShown(true); });
    game.OnLossByExitEvent.Add(this, &HZGameplayRender::EndGame);
    game.OnStopGameEvent.Add(this, &HZGameplayRender::EndGame);
    game.OnSetHighlightRenderEvent.Add(this, &HZGameplayRender::SetHighlight);
    game.IsCameraHighlightOnFunc = [this] { return IsHighlightCameraOn(); };
    if (highlightCamera) highlightCamera->SetActive(false);
    if (highlightCover) highlightCover->SetActive(false);
}

void HZGameplayRender::OnDestroy() {
    if (!gameplayManager) return;
    for (Event<>* event :
         {&gameplayManager->OnStageStartedEvent, &gameplayManager->OnWinEvent, &gameplayManager->OnLossTempEvent,
          &gameplayManager->OnContinueEvent, &gameplayManager->OnLossByExitEvent, &gameplayManager->OnStopGameEvent})
        event->Remove(this);
    gameplayManager->OnInitStageEvent.Remove(this);
    gameplayManager->OnInitStageCompleteEvent.Remove(this);
    gameplayManager->OnSetHighlightRenderEvent.Remove(this);
    gameplayManager->IsCameraHighlightOnFunc = {};
}

void HZGameplayRender::InitStage(InitStageContext context) {
    const float cameraSize = context.cameraSize;
    // A screen narrower than the stage was laid out for shows more above and below, so that the table's width fits.
    if (const Ref<Camera> camera = Camera::Main()) {
        const float halfWidth = (table ? initTableSize.x / 2 : 0) + kSideMargin;
        camera->orthographicSize = std::max(cameraSize, halfWidth / std::max(camera->Aspect(), 0.1f));
    }
    container->SetActive(true);
    const Vec3 at = container->LocalPosition();
    container->SetLocalPosition(Vec3(0, at.y, at.z));
    container->SetLocalScale(1.0f);
    // The first stage's table grows from nothing; the second's from the first's size.
    if (table && gameplayManager->Stage() == 1) table->SetSize(Vec2(0));
}

void HZGameplayRender::OnStageInitCompleted(Ref<Node> area, Ref<Node> canvas) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<StageBoard> board = gameplayManager->Board();
    if (!area || !canvas || !camera || !board) return;
    // The area as shares of the view, which fills what the camera shows: they hold at any camera size.
    const std::array<Vec3, 4> outer = canvas->WorldCorners();
    const std::array<Vec3, 4> inner = area->WorldCorners();
    const Vec2 low(outer[0]), span = Vec2(outer[2]) - low;
    if (span.x <= 0 || span.y <= 0) return;
    const Vec2 from = (Vec2(inner[0]) - low) / span, to = (Vec2(inner[2]) - low) / span;
    // The view's rectangle in the world per unit of camera size, around the camera.
    const Vec2 centre(camera->GetNode().Position());
    const Vec2 unit(camera->Aspect(), 1);
    const Vec2 areaLow = (from * 2.0f - 1.0f) * unit, areaHigh = (to * 2.0f - 1.0f) * unit;
    // The board is not scaled to its area, so that its physics stay those of the proofs on every screen: the camera
    // widens instead. The table, and the board on it, stand on the area's middle, which moves as the camera widens,
    // so the fit is taken again at the wider size.
    float size = camera->orthographicSize;
    for (int pass = 0; pass < 2; ++pass) {
        Vec2 middle = centre + (areaLow + areaHigh) * 0.5f * size;
        if (table) {
            table->SetPosition(Vec3(middle, table->Position().z));
            container->SetPosition(Vec3(middle, container->Position().z));
            Physics2D::SyncTransforms();
        } else {
            middle = Vec2(container->Position());
        }
        // What must fit: the board's plates and holes and the table under them.
        const std::array<Vec2, 2> plates = board->Blocks().GetBlockZone();
        const std::array<Vec2, 2> holes = board->Holes().GetHoleZone();
        Vec2 needLow = glm::min(plates[0], holes[0]), needHigh = glm::max(plates[1], holes[1]);
        if (table) {
            // Wide enough for the board kept on its middle, and never smaller than authored.
            tableSize =
                glm::max(initTableSize, 2.0f * glm::max(glm::abs(needLow - middle), glm::abs(needHigh - middle)));
            needLow = glm::min(needLow, middle - tableSize / 2.0f);
            needHigh = glm::max(needHigh, middle + tableSize / 2.0f);
        }
        needLow -= centre;
        needHigh -= centre;
        for (int axis = 0; axis < 2; ++axis) {
            if (areaLow[axis] < 0 && needLow[axis] < 0) size = std::max(size, needLow[axis] / areaLow[axis]);
            if (areaHigh[axis] > 0 && needHigh[axis] > 0) size = std::max(size, needHigh[axis] / areaHigh[axis]);
        }
    }
    if (table) tableSize = glm::min(tableSize, (areaHigh - areaLow) * size);
    camera->orthographicSize = size;
}

void HZGameplayRender::StartStage() {
    if (!table) return;
    table->SetActive(true);
    const Ref<Node> grown = table;
    Tween::Vector(this, Vec3(table->Size(), 0), Vec3(tableSize, 0), 0.2f, [grown](Vec3 size) {
        if (grown) grown->SetSize(Vec2(size));
    });
}

void HZGameplayRender::EndGame() {
    if (table) table->SetActive(false);
    container->SetActive(false);
    const Vec3 at = container->LocalPosition();
    container->SetLocalPosition(Vec3(0, at.y, at.z));
}

void HZGameplayRender::SetBoardShown(bool shown) {
    if (table) table->SetActive(shown);
    const Vec3 at = container->LocalPosition();
    container->SetLocalPosition(Vec3(shown ? 0 : kOutOfSight, at.y, at.z));
}

void HZGameplayRender::SetHighlight(bool on, Ref<Node> rect) {
    if (highlightCamera) {
        // It sees what the stage camera sees.
        if (const Ref<Camera> main = Camera::Main(); main && on) {
            if (const Ref<Camera> camera = highlightCamera->Get<Camera>()) {
                camera->orthographicSize = main->orthographicSize;
                highlightCamera->SetPosition(main->GetNode().Position());
            }
        }
        highlightCamera->SetActive(on);
    }
    if (highlightCover) highlightCover->SetActive(on);
    if (on && rect && highlightUICanvas) Canvas::HandTo(*rect, *highlightUICanvas);
}

} // namespace HZ
