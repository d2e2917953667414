// The scene's backdrop follows the app's mode: the mode's own picture while it plays, and the deal game's picture
// with its particles once the player heads back there.
#pragma once

#include "app/shell/modes/GameModeEnum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
} // namespace engine

namespace tevrinquass {

class UIBackgroundModifier : public Component {
public:
    void Describe(Fields& f) override;

    // Other modes leave the backdrop as it is.
    void ChangeBackground(GameModeEnum mode);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> bgImg;
    Sprite bgDeal;
    Sprite bgTevrinQuass;
    Ref<Node> particleSystem;
};

} // namespace tevrinquass
