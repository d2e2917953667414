/*
 * Puts a message into one label. The base's helper creates the popup, calls SetParams and only
 * then presents it, so the text is in place before the popup appears.
 */
#include "framework/ui/popups/InfoPopup.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace zelto {

REGISTER_CLASS(InfoPopup);

Ref<InfoPopup> InfoPopup::Show(std::string_view content) {
    return ShowWithParamsAndMethod<InfoPopup>("Info", PopupShowMethod::NO_QUEUE, content);
}

void InfoPopup::SetParams(std::string_view content) {
    infoText->SetText(content);
}

void InfoPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    // Required, since SetParams uses the label without checking it.
    f.Required("infoText", infoText);
}

} // namespace zelto
