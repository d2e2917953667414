// The world side of a stage: the camera for the stage, the table under the board growing in as the stage starts, and
// the board out of sight while a result shows.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Image;
}

namespace HZ {

class HZGameplay;

class HZGameplayRender : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void InitStage(float cameraSize);
    void StartStage();
    void EndGame();
    void SetBoardShown(bool shown);

    Ref<HZGameplay> gameplayManager;
    Ref<Node> container;
    Ref<Node> table;
    Vec2 initTableSize{0};
};

} // namespace HZ
