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

// Targets for buttons that open one of the mode's popups; `Self::ShowComplete` is each mode's way to the
// level-complete look.
template <class Self, class Fortune, class Profile, class Info, class Login, class NoAds>
class ShowPopupOf : public Component {
public:
    void Describe(Fields& f) override;
    void ShowFortunePopup();
    void ShowProfilePopup();
    void ShowLeaderboardInfo();
    void ShowNoAds(bool isShowPurchaseNode);
    void ShowDailyLogin();
};

} // namespace tilematch::widgets

namespace Match3 {

class GameBroker;
class CheckRating;
class DailyLoginPopup;
class NoAdsPopup;
namespace Feature::FLeaderboard {
class ProfilePopup;
class LeaderboardInfoPopup;
} // namespace Feature::FLeaderboard
namespace Feature::FortunePath {
class FortunePathPopup;
}

class UICustomPages
    : public tilematch::widgets::CustomPagesOf<GameBroker, CheckRating, Feature::FLeaderboard::ProfilePopup, false> {};

// Targets for buttons that open a popup; the level-complete popup as after level 1000 with five stars.
class UIShowPopup
    : public tilematch::widgets::ShowPopupOf<UIShowPopup, Feature::FortunePath::FortunePathPopup,
                                             Feature::FLeaderboard::ProfilePopup,
                                             Feature::FLeaderboard::LeaderboardInfoPopup, DailyLoginPopup, NoAdsPopup> {
public:
    void ShowComplete();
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
class DailyLoginPopup;
class NoAdsPopup;
namespace Feature::FLeaderboard {
class ProfilePopup;
class LeaderboardInfoPopup;
} // namespace Feature::FLeaderboard
namespace Feature::FortunePath {
class FortunePathPopup;
}

class UICustomPages
    : public tilematch::widgets::CustomPagesOf<GameBroker, CheckRating, Feature::FLeaderboard::ProfilePopup, true> {};

// Targets for buttons that open a popup; the level-complete look goes through the play core.
class UIShowPopup
    : public tilematch::widgets::ShowPopupOf<UIShowPopup, Feature::FortunePath::FortunePathPopup,
                                             Feature::FLeaderboard::ProfilePopup,
                                             Feature::FLeaderboard::LeaderboardInfoPopup, DailyLoginPopup, NoAdsPopup> {
public:
    void ShowComplete();
};

} // namespace Ziriz2
