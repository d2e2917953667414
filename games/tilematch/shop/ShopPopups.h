// The triple mode's life and booster shops: lives refilled for coins or one by an ad, and a pack of one booster for
// coins or by an ad. Short of coins, either opens the coin shop.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/shell/ShellMode.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine
namespace zelto {
class Currency;
}

namespace tilematch::shop {

// Lives refilled for the mode's soft currency, or some for an ad; then on to the pre-level popup it stood in for.
class LifeShop : public zelto::BasePopup {
public:
    void SetParams(bool play, bool daily, bool home, bool restart);
    void BuyButtonClick();
    void OnBackButtonClick();
    void OnRewardAdsHandler();
    // Infinite lives granted meanwhile close it as its back button does.
    void CheckInfLife();
    int RefillLifeCost() const { return refillLifeCost; }

    void Describe(Fields& f) override;

protected:
    explicit LifeShop(const ShellMode& mode) : mode(mode) {}

    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    // Back to the pre-level popup the life shop stood in for.
    virtual void ReopenPlay(bool home) = 0;
    virtual void Cleared() = 0;

    bool inHome = true;
    bool DPMode = false;
    bool isRestart = false;

private:
    void Recolour();
    // The mode's paying currency now, and paying the cost from it; false when short.
    long long Paying() const;
    bool Pay();

    const ShellMode& mode;
    Ref<Node> bg;
    Ref<Label> title;
    Ref<Label> costText;
    int lifeAdsAmount = 1;
    int refillLifeCost = 0;
    bool playClick = false;
};

// A store package's bonus line: a currency's or a stat's icon and the amount, or the bonus's name when it has one.
class IAPBonus : public Component {
public:
    enum class BonusType { Currency, Stat };
    void Describe(Fields& f) override;

protected:
    // The mode's settings' bonus of a package bought for ads.
    explicit IAPBonus(int (*settingsBonus)()) : settingsBonus(settingsBonus) {}

private:
    void OnEnable() override;

    int (*settingsBonus)();

    BonusType bonusType = BonusType::Currency;
    int currencyId = -1;
    int userStatId = -1;
    // 0 takes the settings' bonus of a package bought for ads.
    int amount = 0;
    std::string bonusName;
    Ref<Image> icon;
    Ref<Label> bonusText;
};

// A package's badge that takes itself away when its text is empty.
class IAPIconStatus : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;

    Ref<Label> text;
};

// A badge shown only while its label has a text and the label's own node is hidden.
class VipIAPCheck : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    Ref<Label> text;
};

// Names the package a limit belongs to; nothing reads it.
class IAPLimit : public Component {
public:
    void Describe(Fields& f) override;

    std::string iapPackageId;
};

// The life shop of one mode: `Self` is its class.
template <class Self>
class LifeShopOf : public LifeShop {
public:
    // "ShopLife" without the queue.
    static Ref<Self> Open(bool playClick, bool dailyPuzzle, bool inHome, bool isRestart) {
        ins = ShowWithParamsAndMethod<Self>("ShopLife", zelto::PopupShowMethod::NO_QUEUE, playClick, dailyPuzzle,
                                            inHome, isRestart);
        return ins;
    }
    static Ref<Self> Ins() { return ins; }

protected:
    using LifeShop::LifeShop;

private:
    void Cleared() override {
        if (ins.Get() == this) ins = nullptr;
    }

    static inline Ref<Self> ins;
};

// A pack of one booster, for the mode's soft currency or by an ad: what both modes' packs show and hold. Each mode
// prices it, titles it and says what a purchase does.
class BoosterPack : public zelto::BasePopup {
public:
    void SetParams() {}
    virtual void BuyButtonClick() = 0;
    // An ad that pays out after a purchase pays nothing more.
    void BuyButtonAdClick();
    const std::string& BoostTrackingName() const { return boostTrackingName; }
    int CostValue() const { return costValue; }

    void Describe(Fields& f) override;

protected:
    // After the ad's booster is added.
    virtual void AdGranted() = 0;

    Ref<Node> icon;
    Ref<Label> amountText;
    Ref<Label> costText;
    Ref<Node> uIRewardAdsButton;
    Ref<zelto::Currency> boost;
    std::string boostTrackingName;
    int costValue = 0;
    int amount = 0;
    bool granted = false;
};

} // namespace tilematch::shop

namespace Match3 {

class ShopLifePopup : public tilematch::OfMode<tilematch::shop::LifeShopOf<ShopLifePopup>, tilematch::kMatch3Shell> {
public:
    static Ref<ShopLifePopup> Show(bool playClick, bool dailyPuzzle, bool inHome, bool isRestart) {
        return Open(playClick, dailyPuzzle, inHome, isRestart);
    }

private:
    void ReopenPlay(bool home) override;
};

class ShopBoosterPopup : public tilematch::shop::BoosterPack {
public:
    static Ref<ShopBoosterPopup> Show(int currencyId, int amount, const std::string& desc, int cost);

    void SetData(int currencyId, int amount, const std::string& desc, int cost);
    void BuyButtonClick() override;
    // "undo", "hint", "shuffle", "freeze" or "default".
    static std::string TrackingName(std::string_view currency);

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void Recolour();
    void AdGranted() override { Granted(); }
    void Granted();

    Ref<Label> titleText;
    int levelShowAdsBtn = 0;
};

class UIIAPBonus : public tilematch::shop::IAPBonus {
public:
    UIIAPBonus();
};
class UIIAPIconStatus : public tilematch::shop::IAPIconStatus {};
class CheckVipIAP : public tilematch::shop::VipIAPCheck {};
class UIIAPLimit : public tilematch::shop::IAPLimit {};

} // namespace Match3

namespace Ziriz2 {

class UIIAPBonus : public tilematch::shop::IAPBonus {
public:
    UIIAPBonus();
};
class UIIAPIconStatus : public tilematch::shop::IAPIconStatus {};
class CheckVipIAP : public tilematch::shop::VipIAPCheck {};
class UIIAPLimit : public tilematch::shop::IAPLimit {};

// The pair mode's life shop never opens: `Show` does nothing. Its refill is paid in Cash at 50 to a coin.
// `Open` shows its layout all the same, for the developer's bench.
class ShopLifePopup : public tilematch::OfMode<tilematch::shop::LifeShopOf<ShopLifePopup>, tilematch::kZiriz2Shell> {
public:
    static Ref<ShopLifePopup> Show(bool playClick, bool dailyPuzzle, bool inHome, bool isRestart);

private:
    void ReopenPlay(bool home) override;
};

// The pair mode's pack of one booster, "Match_ShopBooster", priced in Cash at 50 to a coin. Nothing in the pair's play
// opens it yet.
class ShopBoosterPopup : public tilematch::shop::BoosterPack {
public:
    static Ref<ShopBoosterPopup> Show(int currencyId, int amount, const std::string& desc, int cost);

    void SetData(int currencyId, int amount, const std::string& desc, int cost);
    void BuyButtonClick() override;
    // "hint", "freeze" or "default".
    static std::string TrackingName(std::string_view currency);

    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void Recolour();
    void AdGranted() override { Hide(); }

    Ref<Image> titleImage;
    Sprite titleHintSprite;
    Sprite titleFreezeSprite;
};

} // namespace Ziriz2
