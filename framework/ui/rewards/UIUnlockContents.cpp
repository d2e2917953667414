/*
 * Passes a list of unlocks to the list container, which shows them in UIUnlockContent widgets.
 */
#include "framework/ui/rewards/UIUnlockContents.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UIUnlockContents);

void UIUnlockContents::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("listContainer", listContainer);
}

// Searches again on each call, so widgets added by a later SetData are found.
std::vector<Ref<UIUnlockContent>> UIUnlockContents::UnlockContents() const {
    return GetNode().GetAllInChildren<UIUnlockContent>(Search::IncludeInactive);
}

void UIUnlockContents::SetData(const std::vector<const zelto::UnlockContentDetail*>& details) {
    listContainer.SetList(this, details);
}
