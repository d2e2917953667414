/*
 * Sets a fixed text, once, on the Label beside it.
 */
#include "app/shell/hub/IGPStoreTextControl.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

REGISTER_CLASS(IGPStoreTextControl);

void IGPStoreTextControl::OnStart() {
    Get<Label>()->SetText("Google Play");
}
