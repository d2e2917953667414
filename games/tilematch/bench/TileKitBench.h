// The developer's bench of the matching modes' kit widgets that no screen places: it writes the next booster into the
// element card, through the card's holder, on each tap; counts taps into a node's text through its holder; swaps to
// its second page, naming the way back on the swap button through the button's holder; and raises the pair mode's
// touch mask for a while.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Ziriz2 {

class UIElement;

} // namespace Ziriz2

namespace Match3 {
class UINode;
} // namespace Match3

namespace tilematch::widgets {
class UICustomButton;
} // namespace tilematch::widgets

namespace Ziriz2 {

class TileKitBench : public Component {
public:
    void NextElement();
    void CountTap();
    void SwapPage();
    void RaiseMask();

    void Describe(Fields& f) override;

    Ref<UIElement> element;
    std::vector<Sprite> icons;
    std::vector<std::string> names;
    Ref<Match3::UINode> counter;
    Ref<tilematch::widgets::UICustomButton> swapButton;
    Ref<Node> secondPage;
    float maskSeconds = 2;

private:
    void OnUpdate() override;
    size_t shown = 0;
    int taps = 0;
    float maskLeft = 0;
};

} // namespace Ziriz2
