// Makes the links of its node's label work: the pointer tints one, and a click opens the link's id as an address.
#pragma once

#include <optional>

#include "engine/text/Label.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace zelto {

class OpenHyperLink : public Component, public PressHandler {
public:
    bool IsLinkHighlighted() const { return currentLink.has_value(); }

    void OnPointerClick(PointerEvent& event) override;
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    std::optional<int> LinkAt(Vec2 screenPoint) const;

    bool doesColorChangeOnHover = true;
    Color hoverColor = Color::Rgb(0x3c78ff);

    Ref<Label> label;
    std::optional<int> currentLink;
};

} // namespace zelto
