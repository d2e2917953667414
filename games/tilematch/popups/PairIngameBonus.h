// The pair mode's in-level bonus, "Match_IngameBonus": a star or a time bonus, doubled by a rewarded ad; claimed, it
// goes to the in-game view, and the level moves on to its next segment. While one is open, a new request reuses it.
#pragma once

#include "games/tilematch/popups/BasePopupExt.h"

inline namespace engine {
class Button;
class Label;
} // namespace engine

namespace zelto::ads {
class UIRewardAdsButton;
}

namespace Ziriz2 {

enum class IngameBonusType { star = 0, time = 1 };

class IngameBonusPopup : public BasePopupExt {
public:
    static Ref<IngameBonusPopup> Show(IngameBonusType type);
    void SetParams(IngameBonusType type);

    void OnRewardClick();
    void OnAdsRewardClick();
    int BonusValue() const { return bonusValue; }

    void Describe(Fields& f) override;

    IngameBonusType ingameBonusType = IngameBonusType::star;
    int multiValue = 1;
    Ref<Node> starBonusGroup;
    Ref<Node> timeBonusGroup;
    Ref<Label> bonusDescText;
    Ref<Label> bonusText;
    Ref<zelto::ads::UIRewardAdsButton> uiRewardAdsButton;
    Ref<Button> claimButton;

private:
    void OnStart() override;
    void OnDestroy() override;
    void BonusRewardHandler();

    int bonusValue = 0;
    static inline Ref<IngameBonusPopup> ins;
};

} // namespace Ziriz2
