/*
 * Raises onClick with its own number when the node's button is clicked; UIRating listens and
 * answers with ShowRating on each star.
 */
#include "framework/ui/widgets/UIRatingStar.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"

namespace zelto {

REGISTER_CLASS(UIRatingStar);

void UIRatingStar::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("star", star);
    f.Required("starNode", starNode);
}

void UIRatingStar::OnStart() {
    Get<Button>()->onClick.Add(this, [this] { onClick(star); });
}

} // namespace zelto
