/*
 * Switches groups of nodes by reason, remembering for each node the last reason that blocked it.
 * Block records that lock and Unblock acts only on locks of its own reason.
 */
#include "games/watersort/widgets/UIVisibilityByReason.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneFields.h"

namespace CoreKavo {

REGISTER_CLASS(UIVisibilityByReason);

void UIBlockGroup::Describe(Fields& f) {
    f.Optional("reason", reason);
    f.Optional("action", action);
    f.Optional("targets", targets);
}

void UIVisibilityByReason::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("groups", groups);
}

void UIVisibilityByReason::Block(UIBlockReason reason) {
    for (const UIBlockGroup& group : groups) {
        if (group.reason != reason) continue;
        for (const Ref<Node>& target : group.targets) {
            if (!target) continue;
            // A later reason takes the lock over. After Tutorial and then Popup, unblocking
            // Tutorial skips the node, and unblocking Popup restores it.
            objectLocks[target.Get()] = reason;
            target->SetActive(group.action == UIBlockAction::ShowWhenBlocked);
        }
    }
}

void UIVisibilityByReason::Unblock(UIBlockReason reason) {
    for (const UIBlockGroup& group : groups) {
        if (group.reason != reason) continue;
        for (const Ref<Node>& target : group.targets) {
            if (!target) continue;
            const auto lock = objectLocks.find(target.Get());
            if (lock == objectLocks.end() || lock->second != reason) continue;
            // Sets the opposite of the group's action, not a remembered earlier state.
            target->SetActive(group.action == UIBlockAction::HideWhenBlocked);
            // Once the lock is gone, a repeated Unblock leaves the node alone.
            objectLocks.erase(lock);
        }
    }
}

bool UIVisibilityByReason::IsLocked(const Node& target) const {
    return objectLocks.contains(&target);
}

} // namespace CoreKavo
