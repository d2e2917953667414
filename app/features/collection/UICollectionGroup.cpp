/*
 * Fills one group's row: SetData creates a tile for each item, draws the header, and subscribes
 * the header to later unlocks. The header is worked out anew from the manager's records at each
 * unlock, so the row stores no progress of its own. Tiles look after their own progress; the row
 * asks them just for the first one with a piece to buy.
 */
#include "app/features/collection/UICollectionGroup.h"

#include "app/features/collection/CollectionManager.h"
#include "app/features/collection/UICollectionItem.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"

namespace Feature::Collection {

REGISTER_CLASS(UICollectionGroup);

void UICollectionGroup::SetData(const CollectionGroup& shown) {
    // Kept as a pointer and read again at each unlock, so the group must outlive the row.
    group = &shown;
    for (const CollectionItem& item : shown.items) {
        items.push_back(collectionItemPrefab.Instantiate(itemContainer));
        items.back()->SetData(shown, item);
    }
    CheckUpdateHeader();
    CollectionManager::Ins()->onItemUnlocked.Add(this, &UICollectionGroup::CheckUpdateHeader);
}

Ref<UICollectionItem> UICollectionGroup::GetFirstBuyableItem() const {
    // Searches in the group's item order; null means that no tile has a buyable piece.
    const auto found = std::ranges::find_if(items, [](const auto& tile) { return tile->HasBuyablePiece(); });
    return found == items.end() ? nullptr : *found;
}

void UICollectionGroup::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("collectionItemPrefab", collectionItemPrefab);
    f.Required("itemContainer", itemContainer);
    f.Required("nameText", nameText);
    f.Optional("headerImage", headerImage);
    f.Optional("lockColor", lockColor);
    f.Optional("unlockColor", unlockColor);
    f.Optional("lockTextColor", lockTextColor);
    f.Optional("unlockTextColor", unlockTextColor);
    f.Optional("perkIcon", perkIcon);
    f.Optional("perkIconLockColor", perkIconLockColor);
    f.Optional("progressText", progressText);
    f.Optional("progressLock", progressLock);
}

void UICollectionGroup::CheckUpdateHeader() {
    // A row without a header image skips the whole update, its name and progress texts included.
    if (!headerImage) return;
    const auto unlocked = std::ranges::count_if(group->items, [this](const CollectionItem& item) {
        return CollectionManager::Ins()->IsItemUnlocked(group->id, item.id);
    });
    // A group with no items counts as complete, since 0 equals 0.
    const bool complete = unlocked == Count(group->items);

    // Rows with a perk icon name the reward from the start; others show the finish-the-group text
    // until the group is complete.
    nameText->SetText(Terms::Get(complete || perkIcon ? RewardTerm() : "TXT_COLLECTION_FINISH_GROUP"));
    nameText->SetColor(complete ? unlockTextColor : lockTextColor);
    headerImage->SetColor(complete ? unlockColor : lockColor);
    if (perkIcon) ShowPerkIcon(complete);
    if (progressText) progressText->SetText(fmt::format("{}/{}", unlocked, group->items.size()));
    if (progressLock) progressLock->SetActive(!complete);
}

void UICollectionGroup::ShowPerkIcon(bool complete) {
    const Sprite icon = group->completeModifier ? group->completeModifier->icon : Sprite();
    perkIcon->SetSprite(icon);
    // Disabled when there is no icon, so that no empty image is drawn.
    perkIcon->SetEnabled(static_cast<bool>(icon));
    perkIcon->SetColor(complete ? Color::White() : perkIconLockColor);
}

const std::string& UICollectionGroup::RewardTerm() const {
    const auto& reward = group->completeModifier;
    // Falls back in steps: the short label, else the description, and the group's name when there
    // is no reward.
    if (!reward) return group->name;
    return reward->shortLabel.empty() ? reward->description : reward->shortLabel;
}

} // namespace Feature::Collection
