/*
 * Carries out what a page change sets off on each mode's home, opens popups for buttons and fills
 * the drawer that shows a note. The page and popup templates are written once and instantiated
 * here for both modes, which pass in their broker, rating check and popups as types. While
 * enabled, the pages listen to their own page-change event and are the ones the mode's broker
 * reaches through `pages`. The handler compares the coming tab with the last one it saw, so the
 * room's notices go out only on entering or leaving it.
 */
#include "games/tilematch/widgets/HomePages.h"

#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "games/tilematch/fortune/FortunePath.h"
#include "games/tilematch/leaderboard/LeaderboardScreen.h"
#include "games/tilematch/leaderboard/ProfilePopup.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/rewards/DailyLogin.h"
#include "games/tilematch/rewards/LevelCompletePopup.h"
#include "games/tilematch/shell/CheckRating.h"
#include "games/tilematch/shop/WeeklyShop.h"

namespace tilematch::widgets {

template <class Broker, class Rating, class Profile, bool kGoesHome>
void CustomPagesOf<Broker, Rating, Profile, kGoesHome>::Describe(Fields& f) {
    UIPages::Describe(f);
    f.Optional("topGroup", topGroup);
}

template <class Broker, class Rating, class Profile, bool kGoesHome>
void CustomPagesOf<Broker, Rating, Profile, kGoesHome>::OnEnable() {
    // Added before the FocusTab below, so that a page change raised by it already finds the
    // handler.
    onPageWillChange.Add(this, &CustomPagesOf::OnPageWillChange);
    // The broker's page calls (a tab to focus, the swipe on or off) reach the home that shows.
    if (const Ref<Broker> broker = Broker::Ins()) broker->pages = Get<CustomPagesOf>();
    // Decided at compile time, so the triple mode's pages keep whatever tab they had. The tabs are
    // rebuilt before the current one is read; having no current tab counts as not being home, and
    // a home that already shows isn't focused again.
    if constexpr (kGoesHome) {
        UpdateListTab();
        const Ref<zelto::UITabItem>& current = CurrTabItem();
        if (!current || current->Name() != Match3::PageDefine::kHome) FocusTab(Match3::PageDefine::kHome);
    }
}

template <class Broker, class Rating, class Profile, bool kGoesHome>
void CustomPagesOf<Broker, Rating, Profile, kGoesHome>::OnDisable() {
    onPageWillChange.Remove(this);
    const Ref<Broker> broker = Broker::Ins();
    // Lets go of the broker only while it still points here: if another home was enabled before
    // this one is disabled, `pages` is already that home's and must stay.
    if (broker && broker->pages.Get() == this) broker->pages = nullptr;
}

template <class Broker, class Rating, class Profile, bool kGoesHome>
void CustomPagesOf<Broker, Rating, Profile, kGoesHome>::OnPageWillChange(const Ref<zelto::UITabItem>& tabItem) {
    using Match3::PageDefine;
    const std::string name = tabItem ? tabItem->Name() : std::string();
    // Asked again on each change to the leaderboard for as long as the stored value is 0; the
    // rating check below works the same way.
    if (name == PageDefine::kLeaderboard && UserProperty::IsFirstChangeName() == 0) Profile::Show();
    if (name == PageDefine::kHome && UserProperty::IsRating() == 0) Rating::CheckGameRating();
    // `lastTabName` still holds the page being left. Home to room sends "ShowRoomTab", room to
    // leaderboard sends "HideRoomTab", and room to room sends neither.
    if (lastTabName != PageDefine::kRoom && name == PageDefine::kRoom) {
        Broker::Notify("ShowRoomTab");
    } else if (lastTabName == PageDefine::kRoom && name != PageDefine::kRoom) {
        Broker::Notify("HideRoomTab");
    }
    if (topGroup) topGroup->SetActive(name != PageDefine::kLeaderboard);
    // Written last, since the comparisons above need the old name. Disabling doesn't clear it, so
    // the first change after enabling is still compared with the page seen before.
    lastTabName = name;
}

// The member bodies live in this file and the header only declares them, so each set of arguments
// used elsewhere needs its own instantiation here, matching the base class named in the header.
template class CustomPagesOf<Match3::GameBroker, Match3::CheckRating, Match3::Feature::FLeaderboard::ProfilePopup,
                             false>;
template class CustomPagesOf<Ziriz2::GameBroker, Ziriz2::CheckRating, Ziriz2::Feature::FLeaderboard::ProfilePopup,
                             true>;

template <class Self, class Fortune, class Profile, class Info, class Login, class NoAds>
void ShowPopupOf<Self, Fortune, Profile, Info, Login, NoAds>::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("ShowFortunePopup", &ShowPopupOf::ShowFortunePopup);
    // Taken from the derived class, as the template has no ShowComplete itself: `Self` has to be
    // complete and have it public by the time this is instantiated.
    f.Action("ShowComplete", &Self::ShowComplete);
    f.Action("ShowProfilePopup", &ShowPopupOf::ShowProfilePopup);
    f.Action("ShowLeaderboardInfo", &ShowPopupOf::ShowLeaderboardInfo);
    f.Action("ShowNoAds", &ShowPopupOf::ShowNoAds);
    f.Action("ShowDailyLogin", &ShowPopupOf::ShowDailyLogin);
}

template <class Self, class Fortune, class Profile, class Info, class Login, class NoAds>
void ShowPopupOf<Self, Fortune, Profile, Info, Login, NoAds>::ShowFortunePopup() {
    Fortune::Show();
}

template <class Self, class Fortune, class Profile, class Info, class Login, class NoAds>
void ShowPopupOf<Self, Fortune, Profile, Info, Login, NoAds>::ShowProfilePopup() {
    Profile::Show();
}

template <class Self, class Fortune, class Profile, class Info, class Login, class NoAds>
void ShowPopupOf<Self, Fortune, Profile, Info, Login, NoAds>::ShowLeaderboardInfo() {
    Info::Show();
}

template <class Self, class Fortune, class Profile, class Info, class Login, class NoAds>
void ShowPopupOf<Self, Fortune, Profile, Info, Login, NoAds>::ShowNoAds(bool isShowPurchaseNode) {
    NoAds::Show(isShowPurchaseNode);
}

template <class Self, class Fortune, class Profile, class Info, class Login, class NoAds>
void ShowPopupOf<Self, Fortune, Profile, Info, Login, NoAds>::ShowDailyLogin() {
    Login::Show();
}

template class ShowPopupOf<
    Match3::UIShowPopup, Match3::Feature::FortunePath::FortunePathPopup, Match3::Feature::FLeaderboard::ProfilePopup,
    Match3::Feature::FLeaderboard::LeaderboardInfoPopup, Match3::DailyLoginPopup, Match3::NoAdsPopup>;
template class ShowPopupOf<
    Ziriz2::UIShowPopup, Ziriz2::Feature::FortunePath::FortunePathPopup, Ziriz2::Feature::FLeaderboard::ProfilePopup,
    Ziriz2::Feature::FLeaderboard::LeaderboardInfoPopup, Ziriz2::DailyLoginPopup, Ziriz2::NoAdsPopup>;

} // namespace tilematch::widgets

namespace Ziriz2 {

REGISTER_CLASS(UICustomPages);
REGISTER_CLASS(UIShowPopup);

// Switches the mode on the services shared under Match3 before the broker is asked to show the end
// of the level.
void UIShowPopup::ShowComplete() {
    Match3::ShellServices::Ins().SetDPMode(false);
    // The play core shows its own level's end; it reads none of these.
    GameBroker::ShowCompleteLevel(true, true, false, false);
}

} // namespace Ziriz2

namespace Match3 {

REGISTER_CLASS(UICustomPages);
REGISTER_CLASS(UIShowPopup);
REGISTER_CLASS(NotificationDrawer);

void UIShowPopup::ShowComplete() {
    // The level-complete popup as after level 1000 with five stars: a look at it from the home.
    LevelCompletePopup::ShowDebug();
}

void NotificationDrawer::Describe(Fields& f) {
    BaseDrawer::Describe(f);
    f.Optional("titleText", titleText);
    f.Optional("messText", messText);
}

void NotificationDrawer::OnCreate() {
    BaseDrawer::OnCreate();
    // The first drawer created stays the instance; a later one leaves it alone, and the check in
    // OnDestroy keeps that later one from clearing it.
    if (!instance) instance = Get<NotificationDrawer>();
}

void NotificationDrawer::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// Works on the drawer that Open returns, not on `instance`. If none opens, the note is dropped
// silently; a drawer without one of the labels still shows the other.
void NotificationDrawer::Show(std::string_view title, std::string_view mess) {
    const Ref<NotificationDrawer> drawer = Open<NotificationDrawer>("Notification");
    if (!drawer) return;
    if (drawer->titleText) drawer->titleText->SetText(title);
    if (drawer->messText) drawer->messText->SetText(mess);
    // Once open, the base closes it again after its time.
}

} // namespace Match3
