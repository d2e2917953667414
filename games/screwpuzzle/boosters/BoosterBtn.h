// A booster's button in the in-game row: the stock, or an ad offer at none; a warning pulse while time runs short;
// lifted above the dim when its booster asks the player to pick a screw. Inside a popup it only shows the stock.
#pragma once

#include "engine/motion/Tween.h"
#include "games/screwpuzzle/boosters/HighlightableUI.h"
#include "games/screwpuzzle/rules/Types.h"

inline namespace engine {
class Button;
class Label;
class LayoutElement;
} // namespace engine

namespace zelto::ads {
class UIRewardAdsButton;
}

namespace HZ {

class BoosterBtn : public HighlightableUI {
public:
    void Describe(Fields& f) override;

    BoosterType Type() const { return boosterType; }
    void SetQuantity(int quantity);
    void SetWarn(bool value);
    bool IsWarning() const { return warning; }
    void SetInteract(bool value);
    void OnBtnClicked();
    void OnAdsRewarded();
    // The ad placement with "@" as the booster's name.
    std::string GetAdsText() const;
    // Shown at its width and bound again, or collapsed to no width with everything below it off.
    void Active(bool value);
    // Grows from its width now to its own, with the layout free to give it less meanwhile.
    void OnAdded(std::function<void()> onComplete, Ease ease, float time);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void BuildPulse();

    BoosterType boosterType = BoosterType::UNDO;
    Ref<Button> consumeBtn;
    Ref<zelto::ads::UIRewardAdsButton> rewardAdsBtn;
    Ref<Node> main;
    Ref<Label> quantityTxt;
    std::string adsPlacementNameFormat = "hz_rw_booster_@";
    bool inPopup = false;
    Tween warnSeq;
    bool warning = false;
    Ref<LayoutElement> layoutElement;
    float defaultWidth = 0;
};

} // namespace HZ
