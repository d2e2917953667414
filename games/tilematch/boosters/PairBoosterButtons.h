// The garden's booster buttons under the level: the shuffle, which shows only whether its level has come; and the
// group that lifts the view's mask once play may start.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace Ziriz2 {

class GameManager;
class InGameView;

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

// Play starts: whoever waits on it hears first, and the view's mask lifts a fifth of a second of real time later.
class UIGroupButton : public Component {
public:
    void Describe(Fields& f) override;

    void PlayGame();

    static inline Event<> onStart;
    Ref<InGameView> gameView;
};

} // namespace Ziriz2
