// The in-level button of one booster: locked below its unlock level, available while the booster manager lets it
// start, and the amount the player holds. With none left it offers a rewarded ad instead; a use that succeeds costs
// one, and one that ends without success costs nothing.
#pragma once

#include <string>
#include <vector>

#include "app/shell/items/Booster.h"
#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"

namespace CoreKavo {

class UIBoosterButton : public Component {
public:
    void Describe(Fields& f) override;

    bool IsUnlocked() const { return isUnlocked; }
    bool IsAvailable() const { return isAvailable; }
    int LevelUnlock() const { return levelUnlock; }
    // An ad's reward: five more.
    static constexpr int AmountByRewardAd = 5;
    // The designer's action, also run at start: an empty `boosterButton` takes the first button below.
    virtual void UpdateReference();

    BoosterType boosterType = BoosterType::Undo;
    Ref<Button> boosterButton;
    std::vector<Ref<Image>> boosterIconList;
    Ref<Node> normalNode;
    Ref<Node> adsNode;
    Ref<zelto::ads::UIRewardAdsButton> rewardAdsButton;
    Ref<Node> unlockedNode;
    Ref<Node> lockedNode;
    Ref<Node> availableNode;
    Ref<Node> notAvailableNode;
    Ref<Node> amountNode;
    Ref<Label> amountText;
    Ref<Node> shopNode;
    Ref<Label> levelUnlockText;
    std::string levelUnlockPrefix = "Lv";

protected:
    virtual void OnGameStart();
    virtual void OnBoosterStart(BoosterType type, bool status);
    virtual void OnBoosterEnd(BoosterType type, bool success);
    virtual void OnBoosterRefresh(BoosterType type);
    virtual void InitUI();
    virtual void OnBoosterDataUpdated();
    virtual void UpdateUI();
    virtual void UpdateAmountUI();
    virtual void OnAdsRewarded();
    virtual void OnBoosterClick();
    virtual void HandleBooster();
    // The shop node's tap: the booster's shop.
    void OpenShop();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    int64_t Amount() const;

    Ref<Booster> booster;
    int levelUnlock = 0;
    bool isAvailable = false;
    bool isUnlocked = false;
    bool isPlaying = false;
};

} // namespace CoreKavo
