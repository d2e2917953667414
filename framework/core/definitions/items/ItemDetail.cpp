/*
 * Builds an item from its definition, binds it to content and answers look-ups of its properties
 * by id. The unlock content and the UI node are found or made on first request and then kept on
 * the item, so later calls return the same one. Both depend on the definition, which comes from
 * the ItemAsset singleton, so that has to be available first.
 */
#include "framework/core/definitions/items/ItemDetail.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/items/ItemAsset.h"
#include "framework/core/definitions/progress/UnlockContentAsset.h"
#include "framework/core/definitions/records/Lookup.h"

namespace zelto {
namespace {

// Erases at most one entry and does nothing when the id is absent. With ids 3, 7, 7, removing 7
// leaves 3, 7.
template <class Detail>
void RemoveFirst(std::vector<Detail>& details, int id) {
    const auto found = std::ranges::find(details, id, &Detail::id);
    if (found != details.end()) details.erase(found);
}

} // namespace

const Ref<Node>& UIPrefabContainer() {
    // One parent node shared by all items' UI objects, made on the first call. It is kept across
    // scenes because items hold on to their objects, which would otherwise go with the scene they
    // were made in.
    static Ref<Node> container;
    if (!container) {
        container = Node::Create("UI Item Prefabs");
        container->KeepAcrossScenes();
    }
    return container;
}

// The starting amount and capacity are copied, so a later change to the definition doesn't reach
// items already built. Each property the definition lists is then added in turn.
ItemDetail::ItemDetail(const ItemDefinition& definition)
    : BaseDetail(definition), initAmount(definition.init), capacity(definition.capacity) {
    for (const auto& property : definition.stats) AddStat(property);
    for (const auto& property : definition.attributes) AddAttr(property);
    for (const auto& property : definition.refs) AddRef(property);
    for (const auto& property : definition.assetRefs) AddAssetReference(property);
    for (const auto& property : definition.enums) AddEnum(property);
}

void ItemDetail::Describe(Fields& f) {
    BaseDetail::Describe(f);
    f.Optional("displayName", displayName);
    f.Optional("icon", icon);
    f.Optional("initAmount", initAmount);
    f.Optional("capacity", capacity);
    f.Optional("active", active);
    f.Optional("unlockContentId", unlockContentId);
    f.Optional("stats", stats);
    f.Optional("refs", refs);
    f.Optional("attributes", attributes);
    f.Optional("assetReferences", assetReferences);
    f.Optional("enums", enums);
    f.Optional("extendConfig", extendConfig);
}

const ItemDefinition* ItemDetail::GetDefinition(int wantedId) const {
    return ItemAsset::Ins()->FindDefinition(wantedId);
}

const StatDetail* ItemDetail::Stat(int statId) const {
    return FindById(stats, statId);
}

const AttributeDetail* ItemDetail::Attr(int attributeId) const {
    return FindById(attributes, attributeId);
}

const AssetReferenceDetail* ItemDetail::AssetReference(int assetReferenceId) const {
    return FindById(assetReferences, assetReferenceId);
}

const ReferenceDetail* ItemDetail::Reference(int referenceId) const {
    return FindById(refs, referenceId);
}

const EnumDetail* ItemDetail::EnumDetail(int enumId) const {
    return FindById(enums, enumId);
}

const UnlockContentDetail* ItemDetail::UnlockContent() const {
    const ItemDefinition* definition = Definition();
    // A look-up that finds nothing isn't remembered, so the next call searches again. Once found,
    // the content is returned without looking at unlockContentId, which is why a change should go
    // through SetUnlockContent.
    if (!unlockContent && definition && definition->unlockedByProgress) {
        unlockContent = UnlockContentAsset::Ins()->FindContent(unlockContentId);
    }
    return unlockContent;
}

void ItemDetail::SetUnlockContent(const UnlockContentDetail* content) {
    // The pointer and the id change together, since the id is what content stores and the pointer
    // is what UnlockContent returns. Null resets the id to NoId.
    unlockContent = content;
    unlockContentId = content ? content->id : NoId;
}

Ref<Node> ItemDetail::UIPrefab() const {
    const ItemDefinition* definition = Definition();
    // Tested before the kept object, so an item whose kind has no prefab gives null.
    if (!definition || !definition->uiPrefab) return nullptr;
    if (!uiObject) {
        const Ref<UIItemDetail> view = definition->uiPrefab.Instantiate(UIPrefabContainer());
        // Name and detail are handed over only when the object is made. Renaming the item
        // afterwards doesn't rename its node.
        view->GetNode().SetName(name);
        view->SetItemDetail(*this);
        uiObject = &view->GetNode();
    }
    return uiObject;
}

void ItemDetail::RemoveStat(const StatDefinition& property) {
    // Matches on the definition's id, which is the id the item's own entry is looked up by. The
    // other Remove methods work the same way on their own lists.
    RemoveFirst(stats, property.id);
}

void ItemDetail::RemoveAttr(const AttributeDefinition& property) {
    RemoveFirst(attributes, property.id);
}

void ItemDetail::RemoveAssetReference(const AssetReferenceDefinition& property) {
    RemoveFirst(assetReferences, property.id);
}

void ItemDetail::RemoveRef(const ReferenceDefinition& property) {
    RemoveFirst(refs, property.id);
}

void ItemDetail::RemoveEnum(const EnumPropertyDefinition& property) {
    RemoveFirst(enums, property.id);
}

} // namespace zelto
