// The matching modes' daily login: a calendar of login-day rewards, one quest per day of one quest group that counts
// the player's login days. The popup shows a slot per day, a claimable day pays its bundle once, and a badge on the
// home button tells whether a day waits for its claim. Both modes share the slots and the badge; each has its popup
// and its home button.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/unlock/FeatureUnlock.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace zelto {
class Quest;
class UIQuest;
} // namespace zelto

namespace Ziriz2 {
// The pair mode's calendar: the same seven days, paid in Cash. It starts the first time its popup opens.
constexpr int kDailyLoginGroupId = 3310;
} // namespace Ziriz2

namespace Match3 {

// The calendar's quest group: seven days, each a quest that asks for one more login day than the day before. It is on
// from the first run and starts again once every day is claimed.
constexpr int kDailyLoginGroupId = 3300;

// The popup of either mode; the modes' classes are not of one another's, so that each finds its own popup by name.
class DailyLoginPopupBase : public zelto::BasePopup {
public:
    void SetParams() {}
    // The player-data scope on the quests that redraws every badge.
    static constexpr const char* kStatusScope = "SetDailyLoginStatus";

private:
    void OnWillHide() override;
};

class DailyLoginPopup : public DailyLoginPopupBase {
public:
    static Ref<DailyLoginPopup> Show();
};

class UIDailyLoginSlot : public Component {
public:
    void UpdateUI();

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClaimed(zelto::UIQuest& quest);

    Ref<zelto::UIQuest> uiQuest;
    Ref<Image> slotFrame;
    std::vector<Ref<Image>> icons;
    // Shown while the day can be claimed, one per reward.
    std::vector<Ref<Node>> animatorReward;
    std::vector<Ref<Label>> listQty;
    Sprite canClaimSpr;
    Sprite claimedSpr;
    Sprite nextClaimSpr;
    // A future day shows a closed chest in place of its rewards.
    bool hide = false;
    Ref<Node> imgChest;
    Ref<Node> chestAnimator;
};

class UIDailyLoginStatus : public Component {
public:
    bool CanClaim() const;
    void SetStatus();

    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    int questGroupId = kDailyLoginGroupId;
    Ref<Node> canRewardImage;
    Ref<Node> timeNode;
};

// The home's daily-login button, shown from its unlock level on.
class UIDailyLoginButton : public Feature::UIBaseFeatureButton {
public:
    UIDailyLoginButton() : UIBaseFeatureButton(static_cast<int>(Feature::FeatureUnlock::DailyLogin)) {}
    void ButtonHandler() override { Opened(DailyLoginPopup::Show().Get()); }
    void Describe(Fields& f) override;
};

} // namespace Match3

namespace Ziriz2 {

class DailyLoginPopup : public Match3::DailyLoginPopupBase {
public:
    static Ref<DailyLoginPopup> Show();
};

class UIDailyLoginButton : public Feature::UIBaseFeatureButton {
public:
    UIDailyLoginButton() : UIBaseFeatureButton(static_cast<int>(Feature::FeatureUnlock::DailyLogin)) {}
    void ButtonHandler() override { Opened(DailyLoginPopup::Show().Get()); }
    void Describe(Fields& f) override;
};

} // namespace Ziriz2
