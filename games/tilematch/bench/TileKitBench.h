// The developer's bench of the pair mode's kit widgets that no screen places: it writes the next booster into the
// element card, through the card's holder, on each tap.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Ziriz2 {

class UIElement;

class TileKitBench : public Component {
public:
    void NextElement();

    void Describe(Fields& f) override;

    Ref<UIElement> element;
    std::vector<Sprite> icons;
    std::vector<std::string> names;

private:
    size_t shown = 0;
};

} // namespace Ziriz2
