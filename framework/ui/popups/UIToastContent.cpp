/*
 * Lets a card name the animation that ends it; BaseToast sets an auto-hide on the popup instead
 * when there is none.
 */
#include "framework/ui/popups/UIToastContent.h"

#include "engine/motion/TweenAnimation.h"
#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(UIToastContent);

void UIToastContent::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("completeAnimation", completeAnimation);
}

} // namespace zelto
