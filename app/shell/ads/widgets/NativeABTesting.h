// Gives a native ad's slot one of two backgrounds, by a remote value.
#pragma once

#include "engine/render/Image.h"

namespace zelto {

class NativeABTesting : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnCreate() override;

    Ref<Image> background;
    Ref<Node> outline;
    Color colorOldBG{0, 0, 0, 1};
    Sprite spriteOldBG;
    Color colorNewBG = Color::White();
    Sprite spriteNewBG;
};

} // namespace zelto
