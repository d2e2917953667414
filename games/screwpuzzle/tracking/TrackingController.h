// The screw puzzle's analytics, as the stage flow, the menu and the ladder report them. The events' fields come with
// the analytics; until then the reports are taken and dropped.
#pragma once

#include <string_view>

namespace HZ::TrackingController {

inline void SendLevelStart(int /*step*/) {}
inline void SendLevelEnd(bool /*isWin*/, int /*seconds*/, int /*actions*/, int /*step*/) {}
inline void SendStageStart() {}
inline void SendStageEnd(bool /*isWin*/, int /*seconds*/, int /*actions*/) {}
inline void SendMilestoneStart(int /*playModeCount*/) {}
inline void SendMilestoneEnd(int /*playModeCount*/, int /*boosters*/, int /*seconds*/, int /*actions*/,
                             int /*continues*/, std::string_view /*cause*/, bool /*isWin*/) {}
inline void SendMilestoneContinue(std::string_view /*cause*/, int /*playModeCount*/, int /*continues*/) {}
inline void SendBuyIAPSuccess(std::string_view /*playModeName*/) {}

} // namespace HZ::TrackingController
