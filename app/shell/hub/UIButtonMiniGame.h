// A hub button that enters its mini-game through the navigator.
#pragma once

#include "app/shell/modes/GameModeEnum.h"
#include "engine/scene/Component.h"

namespace tevrinquass {

class UIButtonMiniGame : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void GoToMiniGame();

    GameModeEnum gameModeEnum = GameModeEnum::Deal;
    bool isPending = false;
};

} // namespace tevrinquass
