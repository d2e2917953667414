/*
 * Reads the app version from the device once, on creation, and writes it to the label with a v in
 * front.
 */
#include "framework/ui/widgets/UIVersionText.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "platform/device/Device.h"

namespace zelto {

REGISTER_CLASS(UIVersionText);

void UIVersionText::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("versionTxt", versionTxt);
}

void UIVersionText::OnCreate() {
    versionTxt->SetText("v" + platform::Device::Current().appVersion);
}

} // namespace zelto
