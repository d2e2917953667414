// A button that shows one store package's price and buys it.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/TypedId.h"

inline namespace engine {
class Label;
}

namespace zelto {

class InStorePackage;

// It stands on the node of a Button.
class UIIAPButton : public Component {
public:
    void SetData(const std::shared_ptr<zelto::InStorePackage>& shown);
    const std::shared_ptr<zelto::InStorePackage>& InStorePackage() const { return package; }
    // Empty without a package.
    std::string ProductId() const;

    virtual void UpdateUI();
    virtual void OnPurchaseClicked();

    void Describe(Fields& f) override;

    Signal<UIIAPButton&> onPerformPurchase;

protected:
    void OnEnable() override;
    void OnStart() override;

    IAPPackageId packageId = NoId;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> priceText;
    // The regular price, shown during a promotion.
    Ref<Label> promotionPriceText;

private:
    std::shared_ptr<zelto::InStorePackage> package;
};

} // namespace zelto
