// Lets a scene answer the mode's game events while it is enabled: `onLevelComplete: EndGameHandler.Show`.
#pragma once

#include "engine/scene/Signal.h"

namespace CoreKavo {

class WSEventListener : public Component {
public:
    void Describe(Fields& f) override;

    Signal<> onLevelComplete;
    // A board is about to be built.
    Signal<> onPreStartGame;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace CoreKavo
