#include "games/deal/screens/MenuSpread.h"

#include <algorithm>

#include "engine/scene/SceneFields.h"
#include "engine/ui/layout/LineLayout.h"

REGISTER_CLASS(MenuSpread);

void MenuSpread::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("minSpacing", minSpacing);
    f.Optional("maxSpacing", maxSpacing);
    f.Optional("fill", fill);
}

void MenuSpread::OnCreate() {
    layout = Get<VerticalLayout>();
}

void MenuSpread::OnLateUpdate() {
    if (!layout) return;
    const int gaps = static_cast<int>(std::ranges::count_if(GetNode().Children(), &Node::IsActiveSelf)) - 1;
    if (gaps < 1) return;
    const float spacing = layout->Spacing();
    const float parts = layout->Measure(Axis::Vertical).preferred - spacing * static_cast<float>(gaps);
    const float wanted = (GetNode().Size().y * fill - parts) / static_cast<float>(gaps);
    layout->SetSpacing(std::clamp(wanted, minSpacing, maxSpacing));
}
