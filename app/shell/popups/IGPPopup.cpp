/*
 * Opens the promotion frame by its name, leaving the rest to BasePopup.
 */
#include "app/shell/popups/IGPPopup.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(IGPPopup);

Ref<IGPPopup> IGPPopup::Show() {
    return BasePopup::Show<IGPPopup>("IGPPopup");
}
