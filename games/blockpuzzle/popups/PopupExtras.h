// The mode's smaller popups: the settings' information page, a result screen that hands over to the payout, one
// booster for an ad, and the rating popup's closing.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/render/Sprite.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace zelto {
class UIRating;
namespace ads {
class UIRewardAdsButton;
}
} // namespace zelto

namespace tevrinquass {

class GameplayManager;
class MilestoneReward;

class PopupMoreSettings : public zelto::BasePopup {
public:
    static Ref<PopupMoreSettings> Show();
    void Describe(Fields& f) override;
    void OnClickPrivacyPolicy();

private:
    void OnEnable() override;

    Ref<Label> versionText;
    // Empty unless set.
    std::string privacyPolicyUrl;
};

// The run's result, which works out the rung to pay and hands over to the collect-money popup.
class PopupResult : public zelto::BasePopup {
public:
    static Ref<PopupResult> Show();
    void Describe(Fields& f) override;

    // Ends the saved run, then walks the rung list's marker to the rung that it pays and hands over to the
    // collect-money popup.
    void InitialMilestone(MoneyModeEnum moneyModeEnum, bool win);
    // The index of the rung to pay, or -1 when there is nothing to hand over.
    int SetResultLogic(bool win);
    void SetResult(bool win, int indexRes);
    void OnClaim();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ShowResult(bool win);
    void HandOver(float after);

    Ref<MilestoneReward> milestoneReward;
    Ref<GameplayManager> gameplayManager;
    MoneyModeEnum moneyModeEnum{};
    std::optional<MilestoneData> milestoneData;
    bool claimed = false;
};

class PopupAddBooster : public zelto::BasePopup {
public:
    static Ref<PopupAddBooster> Show();
    void Describe(Fields& f) override;

    void Init(BoosterType boosterType);
    void OnGetReward();
    static std::string GetAdPlacement(BoosterType type);

private:
    Ref<zelto::ads::UIRewardAdsButton> uIRewardAdsButton;
    Ref<Image> icon;
    Sprite bombSprite;
    Sprite eraseShapeSprite;
    Sprite oneTileSprite;
    Sprite rerollSprite;
    BoosterType boosterType = BoosterType::None;
    bool rewarded = false;
};

// Beside the rating popup: a rating given closes it.
class RatingPopup : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void OnRating(int star);

    Ref<zelto::UIRating> uIRating;
};

} // namespace tevrinquass
