/*
 * Passes a tap on the node's Button on as the star's own event, carrying the index given through
 * SetData.
 */
#include "app/shell/popups/ButtonRatingStar.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"

REGISTER_CLASS(ButtonRatingStar);

void ButtonRatingStar::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("starFill", starFill);
}

void ButtonRatingStar::OnStart() {
    Get<Button>()->onClick.Add(this, &ButtonRatingStar::OnButtonClicked);
}
