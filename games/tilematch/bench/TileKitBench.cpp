#include "games/tilematch/bench/TileKitBench.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/tilematch/widgets/UIKit.h"

namespace Ziriz2 {
REGISTER_CLASS(TileKitBench);

void TileKitBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("element", element);
    f.Optional("icons", icons);
    f.Optional("names", names);
    f.Action("NextElement", &TileKitBench::NextElement);
}

void TileKitBench::NextElement() {
    const size_t count = std::min(icons.size(), names.size());
    if (!element || count == 0) return;
    shown = (shown + 1) % count;
    if (element->elementIcon) element->elementIcon->SetSprite(icons[shown]);
    if (element->elementNameText) element->elementNameText->SetText(names[shown]);
}

} // namespace Ziriz2
