// The garden's booster buttons under the level: the shuffle, which shows only whether its level has come.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace Ziriz2 {

class GameManager;

// The garden has no shuffle of its own: on each level entry the button shows its locked look with the level that
// opens it, or its open look with no mask, and its tap does nothing.
class UIShuffleButton : public Component {
public:
    void Describe(Fields& f) override;

    void OnClick() {}

    Ref<Button> shuffleButton;
    Ref<Node> shuffleMask;
    Ref<Node> groupUnlock;
    Ref<Node> groupLock;
    Ref<Label> txtLevel;

private:
    void OnEnable() override;
    void OnDisable() override;
    void EnterLevel(GameManager& manager);
};

} // namespace Ziriz2
