/*
 * Opens its LinkUrl when the button is clicked. The node must have a Button by OnStart, which uses
 * it without a test.
 */
#include "framework/ui/widgets/UIOpenLinkButton.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"

namespace zelto {

REGISTER_CLASS(UIOpenLinkButton);

void UIOpenLinkButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("link", link);
}

void UIOpenLinkButton::OnStart() {
    Get<Button>()->onClick.Add(this, [this] { link.Open(); });
}

} // namespace zelto
