// The booster shop ("BoosterShop_ZMR"): a booster's name, picture and amount, given for a rewarded ad.
#pragma once

#include "framework/ui/popups/BasePopup.h"
#include "games/colourchain/play/ChallengeHooks.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace ZMR {

struct BoosterData;

class BoosterShopPopup : public zelto::BasePopup {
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
