/*
 * Switches a slot between a cloned node and an icon. The node wins when there are both a container
 * and a prefab.
 */
#include "framework/ui/rewards/PreviewSlot.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"

namespace zelto {

void PreviewSlot::Describe(Fields& f) {
    f.Optional("icon", icon);
    f.Optional("prefabContainer", prefabContainer);
    f.Optional("uiPrefab", uiPrefab);
}

void PreviewSlot::Show(const Sprite& sprite, const Ref<Node>& prefab) {
    if (prefabContainer && prefab) {
        if (icon) icon->SetActive(false);
        if (uiPrefab) uiPrefab->SetActive(false);
        prefabContainer->SetActive(true);
        uiPrefab = Clone(prefab, prefabContainer);
        // Clears the position and scale that the prefab brought along, so the copy sits at the
        // container's origin at normal size.
        uiPrefab->SetLocalPosition(Vec3(0));
        uiPrefab->SetLocalScale(1);
    } else if (icon && sprite) {
        // Hiding the container also hides a copy left inside it.
        if (prefabContainer) prefabContainer->SetActive(false);
        icon->SetActive(true);
        icon->SetSprite(sprite);
    }
}

} // namespace zelto
