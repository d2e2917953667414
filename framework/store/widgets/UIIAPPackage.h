// The full widget of one store package: texts, prices, promotion, rewards, markers and a buy button.
#pragma once

#include <memory>

#include "engine/scene/Signal.h"
#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/observers/IObserver.h"

inline namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace zelto {

class InStorePackage;
class InStorePackageGroup;
class UICountDownTime;
class UIRewardDetail;

// It is drawn once the store's products have arrived. Every part is optional.
class UIIAPPackage : public BaseUIData<std::shared_ptr<InStorePackage>>, public IObserver {
public:
    void SetData(const std::shared_ptr<zelto::InStorePackage>& shown) override;
    void OnNotify(IObservable& data, const Scopes& scopes) final;
    void SetRewardId(int rewardId);

    const std::shared_ptr<zelto::InStorePackage>& InStorePackage() const { return package; }
    std::shared_ptr<InStorePackageGroup> Group() const;

    void Describe(Fields& f) override;

    Signal<UIIAPPackage&> onPerformPurchase;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void UpdateUI();
    virtual void UpdatePromotion();
    virtual void OnPurchaseClicked();

    // A fixed package; without one it is given its package through SetData.
    IAPPackageId packageId = NoId;
    Ref<Image> icon;
    Ref<Button> purchaseButton;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> priceText;
    Ref<Label> oldPriceText;

private:
    void OnPromotionTick();
    void Subscribe();
    void Unsubscribe();
    void ShowContents();
    void ShowAsFree();
    void ShowPrices();
    void ShowMarkers();
    void ShowPromotion();

    Ref<UIRewardDetail> rewards;
    Ref<Label> quantityText;
    std::string quantityParamName = "count";
    Ref<Node> promotionNode;
    Ref<Image> promotionIcon;
    Ref<UICountDownTime> promotionTime;
    Ref<Label> promotionDescriptionText;
    Ref<Node> saleOffNode;
    Ref<Label> saleOffText;
    Ref<Node> decorNode;
    Ref<Image> decorBackground;
    Ref<Label> decorText;
    Ref<Node> freeNode;
    Ref<Node> freeNotifyNode;
    Ref<Node> outStockNode;
    Ref<Node> x2Node;
    bool hideWhenUnavailable = true;
    bool hideWhenOutStock = false;

    std::shared_ptr<zelto::InStorePackage> package;
};

} // namespace zelto
