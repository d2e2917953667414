/*
 * Checks a watched node every update and resizes the target only when its active state has
 * changed.
 */
#include "app/shell/ads/widgets/RectSizeByNodeActive.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(RectSizeByNodeActive);

void RectSizeByNodeActive::Apply(bool force) {
    if (!target || !watchedObject) return;
    const bool active = useActiveInHierarchy ? watchedObject->IsActive() : watchedObject->IsActiveSelf();
    // `lastActive` starts as false, so a node that is inactive from the start would look
    // unchanged. The forced call on enabling makes sure its size is set too.
    if (!force && active == lastActive) return;
    lastActive = active;
    target->SetSizeDelta(active ? activeSizeDelta : inactiveSizeDelta);
}

void RectSizeByNodeActive::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("target", target);
    f.Required("watchedObject", watchedObject);
    f.Required("activeSizeDelta", activeSizeDelta);
    f.Required("inactiveSizeDelta", inactiveSizeDelta);
    f.Optional("useActiveInHierarchy", useActiveInHierarchy);
}
