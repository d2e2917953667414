// The water-sort mode's boosters. Prices and texts are the detail's: `booster->TypedDetail().CoinPrice()`.
#pragma once

#include "app/shell/items/TypedItem.h"

enum class BoosterType : uint8_t { Undo, Shuffle, Tube };

// A property that the catalogue's entry lacks throws, but for the type, which is then Undo.
struct BoosterDetail : ItemDetailView<BoosterDetail> {
    static constexpr std::string_view Kind = "Booster";

    static constexpr int kCoinPrice = 1946759154;
    static constexpr int kLevelUnlock = 390586680;
    static constexpr int kAmountByCoin = 1595308813;
    static constexpr int kAmountByAds = 1075884362;
    static constexpr int kDescription = 1852829415;
    static constexpr int kHint = 2133029512;
    static constexpr int kBigIcon = 1868615928;
    static constexpr int kPopupIcon = 1980843235;
    static constexpr int kTrackingName = 2126808340;
    static constexpr int kBoosterType = 1974653756;

    using ItemDetailView::ItemDetailView;

    int CoinPrice() const { return Stat(kCoinPrice); }
    int LevelUnlock() const { return Stat(kLevelUnlock); }
    int AmountByCoin() const { return Stat(kAmountByCoin); }
    int AmountByAds() const { return Stat(kAmountByAds); }
    const std::string& Description() const { return Attr(kDescription).AsString(); }
    const std::string& Hint() const { return Attr(kHint).AsString(); }
    const std::string& TrackingName() const { return Attr(kTrackingName).AsString(); }
    const Sprite& BigIcon() const { return Attr(kBigIcon).AsSprite(); }
    const Sprite& PopupIcon() const { return Attr(kPopupIcon).AsSprite(); }
    BoosterType Type() const { return Detail()->Type<BoosterType>(kBoosterType); }

private:
    int Stat(int statId) const;
    const zelto::AttributeValue& Attr(int attributeId) const;
};

class Booster : public TypedItem<Booster, BoosterDetail> {
public:
    // The first of that type in the inventory.
    static Ref<Booster> GetBooster(BoosterType type);
};
