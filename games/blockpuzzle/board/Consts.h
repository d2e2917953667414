// The block puzzle's fixed names: the events its views answer, and the popups it shows.
#pragma once

namespace tevrinquass {

namespace Consts {
// These are plain character pointers, so == between one of them and another char pointer compares
// addresses, not text; compare through std::string or std::string_view.
inline constexpr const char* GOTOTQGAMEPLAY = "GoToTQGameplay";
inline constexpr const char* GOTOTQMAINMENU = "GoToTQMainMenu";
inline constexpr const char* GOTOTQMILESTONE = "GoToTQMilestone";
} // namespace Consts

namespace PopupConsts {
inline constexpr const char* POPUPENDCLASSIC = "TevrinQuass_EndClassic";
inline constexpr const char* POPUPENDADVENTURE = "TevrinQuass_EndAdventure";
inline constexpr const char* POPUPSETTING = "TevrinQuass_Setting";
inline constexpr const char* POPUPWATCHADS = "TevrinQuass_WatchAds";
// The only popup name here without the TevrinQuass_ prefix. Adding the prefix to match the others
// would name a different popup.
inline constexpr const char* POPUPMORESETTINGS = "PopupMoreSettings";
inline constexpr const char* POPUPCOLLECTMONEY = "TevrinQuass_PopupCollectMoney";
inline constexpr const char* POPUPRESULT = "TevrinQuass_PopupResult";
inline constexpr const char* POPUPREMIND = "TevrinQuass_PopupRemind";
inline constexpr const char* POPUPFAKELOADING = "TevrinQuass_FakeLoading";
inline constexpr const char* POPUPADDBOOSTER = "TevrinQuass_AddBooster";
inline constexpr const char* POPUPSTREAK = "TevrinQuass_StreakPopup";
} // namespace PopupConsts

} // namespace tevrinquass
