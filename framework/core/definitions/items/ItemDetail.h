// One item of the catalogue, with its own values for its kind's properties.
#pragma once

#include "engine/content/Resources.h"
#include "framework/core/definitions/items/ItemDefinition.h"
#include "framework/core/definitions/properties/FlexibleAsset.h"
#include "framework/core/definitions/records/BaseDetail.h"

namespace zelto {

struct UnlockContentDetail;

// Holds, across scenes, the nodes that reward widgets copy.
const Ref<Node>& UIPrefabContainer();

struct ItemDetail : BaseDetail<ItemDefinition> {
    ItemDetail() = default;
    // Starts with the initial value of each of the definition's properties.
    explicit ItemDetail(const ItemDefinition& definition);

    void Describe(Fields& f) override;
    // A clone makes a node of its own.
    void OnAfterLoad() override { uiObject = nullptr; }
    const ItemDefinition* GetDefinition(int wantedId) const override;

    const StatDetail* Stat(int statId) const;
    const AttributeDetail* Attr(int attributeId) const;
    const AssetReferenceDetail* AssetReference(int assetReferenceId) const;
    const ReferenceDetail* Reference(int referenceId) const;
    const zelto::EnumDetail* EnumDetail(int enumId) const;

    // The member of T that an enumeration property names; T's zero when it is missing or names none.
    template <class T>
    T Type(int enumId) const {
        const zelto::EnumDetail* choice = EnumDetail(enumId);
        return choice ? ParseEnum<T>(choice->name).value_or(T{}) : T{};
    }

    // Null unless its kind is unlocked by progress.
    // Looked up once, for a kind unlocked by progress; what was set is given back as it was, whatever the kind.
    const UnlockContentDetail* UnlockContent() const;
    void SetUnlockContent(const UnlockContentDetail* content);

    // The one node that shows this item, made on first use. Empty when its kind has no template.
    Ref<Node> UIPrefab() const;

    void AddStat(const StatDefinition& property) { stats.emplace_back(property); }
    void AddAttr(const AttributeDefinition& property) { attributes.emplace_back(property); }
    void AddAssetReference(const AssetReferenceDefinition& property) { assetReferences.emplace_back(property); }
    void AddRef(const ReferenceDefinition& property) { refs.emplace_back(property); }
    void AddEnum(const EnumPropertyDefinition& property) { enums.emplace_back(property); }
    void RemoveStat(const StatDefinition& property);
    void RemoveAttr(const AttributeDefinition& property);
    void RemoveAssetReference(const AssetReferenceDefinition& property);
    void RemoveRef(const ReferenceDefinition& property);
    void RemoveEnum(const EnumPropertyDefinition& property);

    std::string displayName;
    Sprite icon;
    int initAmount = 0;
    int capacity = -1; // below 1 is unlimited
    bool active = true;
    int unlockContentId = NoId;
    std::vector<StatDetail> stats;
    std::vector<ReferenceDetail> refs;
    std::vector<AttributeDetail> attributes;
    std::vector<AssetReferenceDetail> assetReferences;
    std::vector<zelto::EnumDetail> enums;
    FlexibleAsset<AssetRef<Record>> extendConfig;

private:
    mutable Ref<Node> uiObject;
    mutable const UnlockContentDetail* unlockContent = nullptr;
};

} // namespace zelto
