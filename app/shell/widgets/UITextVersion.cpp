/*
 * Sets the label once, on creation, so version 1.2 reads "v1.2".
 */
#include "app/shell/widgets/UITextVersion.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "platform/device/Device.h"

REGISTER_CLASS(UITextVersion);

void UITextVersion::OnCreate() {
    Get<Label>()->SetText("v" + platform::Device::Current().appVersion);
}
