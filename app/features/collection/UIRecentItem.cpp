/*
 * Shows an item's thumbnail, or nothing for a null item, and switches itself off at start when the
 * collection is disabled.
 */
#include "app/features/collection/UIRecentItem.h"

#include "app/features/collection/CollectionAsset.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"

namespace Feature::Collection {

REGISTER_CLASS(UIRecentItem);

void UIRecentItem::SetData(const CollectionItem* item) {
    // The spark is optional in the scene, unlike the image, hence the check.
    if (sparkParticle) sparkParticle->SetActive(item != nullptr);
    itemImage->SetEnabled(item != nullptr);
    if (item) itemImage->SetSprite(item->thumbnail);
}

void UIRecentItem::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("itemImage", itemImage);
    f.Optional("sparkParticle", sparkParticle);
}

void UIRecentItem::OnStart() {
    if (!CollectionAsset::Ins()->enable) SetActive(false);
}

} // namespace Feature::Collection
