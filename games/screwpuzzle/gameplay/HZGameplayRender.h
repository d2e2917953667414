// The world side of a stage: the camera for the stage, the table under the board growing in as the stage starts, the
// board out of sight while a result shows, and the highlight: a second camera that draws the highlight layer and its
// canvas over a cover that dims the rest and takes every touch.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Image;
}

namespace HZ {

class HZGameplay;
struct InitStageContext;

class HZGameplayRender : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void InitStage(InitStageContext context);
    // The stage camera widens until the board and its table fit the area kept for them; the board keeps its scale.
    void OnStageInitCompleted(Ref<Node> area, Ref<Node> canvas);
    void StartStage();
    void EndGame();
    void SetBoardShown(bool shown);
    void SetHighlight(bool on, Ref<Node> rect);
    bool IsHighlightCameraOn() const { return highlightCamera && highlightCamera->IsActiveSelf(); }

    Ref<HZGameplay> gameplayManager;
    Ref<Node> container;
    Ref<Node> table;
    Ref<Node> highlightCamera;
    Ref<Node> highlightUICanvas;
    Ref<Node> highlightCover;
    Vec2 initTableSize{0};
    // The size the table grows to when the stage starts: the authored size, or what the board needs, within its area.
    Vec2 tableSize{0};
};

} // namespace HZ
