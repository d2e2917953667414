#include "games/screwpuzzle/gameplay/HZGameplayRender.h"

#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFields.h"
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
    if (table && gameplayManager->Stage() == 1) table->SetLocalScale(0.0f);
}

void HZGameplayRender::StartStage() {
    if (!table) return;
    table->SetActive(true);
    Tween::Scale(table, 1, 0.2f);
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
    if (on && rect && highlightUICanvas) rect->SetParent(highlightUICanvas, Keep::WorldPose);
}

} // namespace HZ
