// The homes' swipeable pages, the buttons' shortcuts to popups, and the drawer that slides a note in.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/popups/BaseDrawer.h"
#include "framework/ui/tabs/UIPages.h"

inline namespace engine {
class Label;
} // namespace engine

namespace tilematch::widgets {

// On each page change: the profile before the first look at the leaderboard, the rating check on the way home, the
// room's entry and exit told to the mode's broker, and the top bar out of the leaderboard's way. The pair mode's pages
// also rebuild their tabs and go home each time they are enabled.
template <class Broker, class Rating, class Profile, bool kGoesHome>
class CustomPagesOf : public zelto::UIPages {
public:
    void Describe(Fields& f) override;
    void OnPageWillChange(const Ref<zelto::UITabItem>& tabItem);
    const std::string& LastTabName() const { return lastTabName; }

    Ref<Node> topGroup;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string lastTabName;
};

} // namespace tilematch::widgets

namespace Match3 {

class GameBroker;
class CheckRating;
namespace Feature::FLeaderboard {
class ProfilePopup;
}

class UICustomPages
    : public tilematch::widgets::CustomPagesOf<GameBroker, CheckRating, Feature::FLeaderboard::ProfilePopup, false> {};

// Targets for buttons that open a popup.
class UIShowPopup : public Component {
public:
    void Describe(Fields& f) override;
    void ShowFortunePopup();
    void ShowComplete();
    void ShowProfilePopup();
    void ShowLeaderboardInfo();
    void ShowNoAds(bool isShowPurchaseNode);
    void ShowDailyLogin();
};

// A title and a line that slide in from the top and leave by themselves.
class NotificationDrawer : public zelto::BaseDrawer {
public:
    void Describe(Fields& f) override;
    static Ref<NotificationDrawer> Ins() { return instance; }
    static void Show(std::string_view title, std::string_view mess);

    Ref<Label> titleText;
    Ref<Label> messText;

private:
    void OnCreate() override;
    void OnDestroy() override;
    static inline Ref<NotificationDrawer> instance;
};

} // namespace Match3

namespace Ziriz2 {

class GameBroker;
class CheckRating;
namespace Feature::FLeaderboard {
class ProfilePopup;
}

class UICustomPages
    : public tilematch::widgets::CustomPagesOf<GameBroker, CheckRating, Feature::FLeaderboard::ProfilePopup, true> {};

// Targets for buttons that open a popup; the level-complete look goes through the play core.
class UIShowPopup : public Component {
public:
    void Describe(Fields& f) override;
    void ShowFortunePopup();
    void ShowComplete();
    void ShowProfilePopup();
    void ShowLeaderboardInfo();
    void ShowNoAds(bool isShowPurchaseNode);
    void ShowDailyLogin();
};

} // namespace Ziriz2
