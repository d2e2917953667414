/*
 * Listens for progress messages under a name that must match the boot loader's, as both defaults
 * do, and passes each value on to the bar.
 */
#include "framework/services/boot/BootProgressNode.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/services/boot/BootMessages.h"

namespace zelto {

REGISTER_CLASS(BootProgressNode);

void BootProgressNode::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("progressEvent", progressEvent);
    f.Required("progressor", progressor);
}

void BootProgressNode::OnStart() {
    ProgressMessage::On(progressEvent).Add(this, [this](const ProgressMessage& message) {
        // The bar may be inactive in the scene until the first message comes.
        progressor->SetActive(true);
        progressor->SetProgress(message.progress);
    });
}

} // namespace zelto
