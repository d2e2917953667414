// A price in one of the game's currencies, coloured by whether the player can pay it.
#pragma once

#include <optional>

#include "engine/core/maths/Color.h"
#include "engine/scene/Component.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/definitions/shop/PriceConfig.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace zelto {

class Currency;

// It doesn't follow the wallet by itself: whoever shows it calls UpdateUI.
class UIPrice : public Component {
public:
    // Keeps a copy.
    void SetPrice(const zelto::PriceConfig& newPrice);
    void SetPriceValue(int64_t value);
    void UpdateUI();

    const std::optional<zelto::PriceConfig>& PriceConfig() const { return price; }
    Ref<zelto::Currency> Currency() const;
    // False without a price or a currency.
    bool UserCanPay() const;

    void Describe(Fields& f) override;

protected:
    CurrencyId currencyId = NoId;
    Ref<Image> icon;
    Ref<Label> priceText;

private:
    void ShowIcon();

    Color color{1, 1, 1, 1};
    Color cantPayColor{1, 0, 0, 1};
    int digit = 6;
    int precision = 0;
    std::optional<zelto::PriceConfig> price;
};

} // namespace zelto
