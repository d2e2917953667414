// The catalogue of chests and what they hold.
#pragma once

#include "framework/core/definitions/layers/Layered.h"
#include "framework/core/definitions/rewards/Reward.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

// A declaration is enough here, as the catalogue only returns pointers to it. Code that reads its
// fields needs the full type.
struct ChestLayer;

struct ChestContent : Cloneable {
    void Describe(Fields& f);

    std::vector<CurrencyReward> currencies;
    std::vector<ItemReward> items;
};

struct ChestDetail : BaseData {
    ChestDetail() = default;
    // The name doubles as the first display name, and the base constructor draws a random id. A
    // default-built chest has id 0 instead.
    explicit ChestDetail(const std::string& name) : BaseData(name), displayName(name) {}

    void Describe(Fields& f) override;

    std::string displayName;
    Sprite icon;
    Sprite keyIcon;
    ChestContent content;
    // While this is false, layer entries for the chest have no effect.
    bool layerEnabled = false;
    std::string trackingId;
};

class ChestAsset : public SingletonScriptObject<ChestAsset>, public Layered {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    const ChestDetail* Find(int id) const;
    // Null without a layer, with the chest's layers switched off, or when the layer has no entry
    // for the chest.
    const ChestLayer* GetChestLayer(const LayerDetail* layer, const ChestDetail& chestDetail) const;
    // The active layer's content for the chest, or else its own.
    const ChestContent& GetActualChestContent(const ChestDetail& chestDetail) const;

    std::vector<ChestDetail> chests;
};

} // namespace zelto
