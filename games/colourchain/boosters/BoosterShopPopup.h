// The booster shop ("BoosterShop_ZMR"): a booster's name, picture and amount, given for a rewarded ad.
#pragma once

#include "games/colourchain/play/ChallengeHooks.h"
#include "games/colourchain/popups/BasePopupExt.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace ZMR {

struct BoosterData;

class BoosterShopPopup : public BasePopupExt {
public:
    static constexpr const char* Name = "BoosterShop_ZMR";

    static Ref<BoosterShopPopup> Show(BoostType boosterType, int boosterExtraAmount);

    void Describe(Fields& f) override;
    void SetupPopupData(BoostType type, int amount);
    // The rewarded ad's grant.
    void OnWatchAdsBtnClick();

private:
    Ref<Label> boosterNameText;
    Ref<Label> boosterAmountText;
    Ref<Image> boosterIconImage;
    BoostType boosterType = BoostType::BOMB;
    int boosterAmount = 0;
    bool granted = false;
};

} // namespace ZMR
