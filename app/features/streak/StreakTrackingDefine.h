// The words of the cash streak's analytics.
#pragma once

namespace Feature::Streak::StreakTrackingDefine {

// Events.
inline constexpr const char* kStartMilestone = "milestone_start";
// These texts are what reports are keyed by: a changed one would count as a new event and part
// later data from earlier.
inline constexpr const char* kContinueMilestone = "milestone_continue";
inline constexpr const char* kEndMilestone = "milestone_end";
// Here "milestone" comes last, so a filter on the prefix "milestone_" misses this event.
inline constexpr const char* kAdsImpression = "ad_impression_milestone";
inline constexpr const char* kUseBooster = "use_booster";

// The words for StreakGameSession::gameMode.
inline constexpr const char* kTevrinQuass = "tevrin_quass";
// These are plain character pointers: compare their text, as `==` would compare addresses.
inline constexpr const char* kOrdoVantle = "ordo_vantle";
inline constexpr const char* kVelmireMatch = "velmire_match";
inline constexpr const char* kVelmirePair = "velmire_pair";
// This text and the next are not their constants' names in lower case, so search for a mode by the
// text itself.
inline constexpr const char* kZantoMellRik = "zanto_rik";
inline constexpr const char* kWaterSort = "brisa_nulve";

// Parameters.
inline constexpr const char* kMilestoneMode = "milestone_mode";
inline constexpr const char* kMilestoneIndex = "milestone_index";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kAttemptNum = "attempt_num";
inline constexpr const char* kContinueNum = "continue_num";
inline constexpr const char* kPhase = "phase";
inline constexpr const char* kItemUsed = "item_used";
inline constexpr const char* kLoseCause = "lose_cause";
inline constexpr const char* kUseItemNum = "use_item_num";
inline constexpr const char* kPlayTime = "play_time";
inline constexpr const char* kActionNum = "action_num";
inline constexpr const char* kWin = "win";
inline constexpr const char* kAdPlatform = "ad_platform";
inline constexpr const char* kMedium = "medium";
inline constexpr const char* kAdSource = "ad_source";
inline constexpr const char* kAdUnitName = "ad_unit_name";
inline constexpr const char* kAdFormat = "ad_format";
inline constexpr const char* kCurrency = "currency";
// An amount means something only together with its currency, so an event that carries this one
// needs kCurrency too.
inline constexpr const char* kValue = "value";

} // namespace Feature::Streak::StreakTrackingDefine
