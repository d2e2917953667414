/*
 * Climbs from a node through its ancestors to find a group that refuses input, and lists the
 * group's fields for Describe.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/scene/SceneFields.h"

inline namespace engine {

REGISTER_CLASS(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const Ref<CanvasGroup> group = at->Get<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!group->interactable) return false;
        // Comes after the group's own flag, so one that ignores its parents can still refuse.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void CanvasGroup::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("alpha", alpha);
    f.Optional("interactable", interactable);
    f.Optional("blocksRaycasts", blocksRaycasts);
    f.Optional("ignoreParentGroups", ignoreParentGroups);
}

} // namespace engine
