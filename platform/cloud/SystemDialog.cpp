/*
 * Shows a dialog made from a template, and completes a task when its "Answer" action runs.
 */
#include "platform/cloud/SystemDialog.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"

namespace platform {

REGISTER_CLASS(SystemDialog);

void SystemDialog::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("Answer", &SystemDialog::Answer);
}

// The task belongs to this one instance, so two dialogs open together are answered separately.
Task<bool> SystemDialog::Ask(std::string_view templateId) {
    const Ref<Node> root = Instantiate(templateId);
    root->KeepAcrossScenes();
    return root->Get<SystemDialog>()->answer.GetTask();
}

void SystemDialog::Answer(bool yes) {
    GetNode().Destroy();
    answer.Complete(yes);
}

} // namespace platform
