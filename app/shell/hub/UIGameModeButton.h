// Marks a hub button as one mode's, and removes it when this build doesn't have the mode.
#pragma once

#include "app/shell/modes/GameModeEnum.h"
#include "engine/scene/Component.h"

class UIGameModeButton : public Component {
public:
    GameModeEnum Mode() const { return mode; }
    bool IsInBuild() const;

    void Describe(Fields& f) override;

private:
    void OnStart() override;
    // For a mode that lives in this scene: switches to it behind its loading popup.
    void OnBtnClick();

    GameModeEnum mode = GameModeEnum::Deal;
};
