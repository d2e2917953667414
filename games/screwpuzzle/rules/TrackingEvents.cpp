/*
 * Builds analytics events as a name plus a parameter map and returns them; nothing here sends one.
 * The builders keep no state and share just the Params and Int helpers and the kMode value. Level
 * events carry the mode under level_mode, stage events under mode, and booster and tutorial events
 * leave it out.
 */
#include "games/screwpuzzle/rules/TrackingEvents.h"

#include <cctype>

#include "games/screwpuzzle/rules/BoosterRules.h"

namespace HZ {

namespace {

// Copies the entries, since an initializer_list gives const access only. A key listed twice keeps
// its last value.
Value::Map Params(std::initializer_list<std::pair<std::string, Value>> entries) {
    Value::Map map;
    for (const auto& [key, value] : entries) map[key] = value;
    return map;
}

// Widens to int64_t so that the whole numbers all reach Value as one type. Win flags bypass this
// and go in as bool.
Value Int(int value) {
    return Value(static_cast<int64_t>(value));
}

// Built during static initialisation, so no other file's static initialiser may rely on the
// builders that use it.
const Value kMode{std::string(kTrackingMode)};

} // namespace

TrackedEvent LevelStartEvent(int level, int streak) {
    return {"hz_level_start", Params({{"level", Int(level)}, {"level_mode", kMode}, {"streak", Int(streak)}})};
}

TrackedEvent LevelEndEvent(int level, bool isWin, int attempts, int playTime, int nActions, int streak) {
    return {"hz_level_end", Params({{"level", Int(level)},
                                    {"level_mode", kMode},
                                    {"win", Value(isWin)},
                                    {"attempt_num", Int(attempts)},
                                    {"play_time", Int(playTime)},
                                    {"action_num", Int(nActions)},
                                    {"streak", Int(streak)}})};
}

TrackedEvent StageStartEvent(int level, int stage) {
    return {"start_stage", Params({{"mode", kMode}, {"level", Int(level)}, {"stage", Int(stage)}})};
}

TrackedEvent StageEndEvent(int level, int stage, int attempts, bool isWin, int playTime, int nActions) {
    return {"end_stage", Params({{"mode", kMode},
                                 {"level", Int(level)},
                                 {"stage", Int(stage)},
                                 {"attemp_num", Int(attempts)},
                                 {"win", Value(isWin)},
                                 {"play_time", Int(playTime)},
                                 {"action_num", Int(nActions)}})};
}

TrackedEvent BoosterUseEvent(BoosterType type, int level) {
    // The booster is part of the event's name, not a parameter, so changing what BoosterName
    // returns renames the event.
    return {"use_booster_" + std::string(BoosterName(type)), Params({{"level", Int(level)}})};
}

TrackedEvent TutorialBeginEvent(int tutorialId, int level) {
    return {"hz_tutorial_begin", Params({{"tutorial_id", Int(tutorialId)}, {"level", Int(level)}})};
}

TrackedEvent TutorialStepEvent(int tutorialId, int level, int step) {
    return {"hz_tutorial_step", Params({{"tutorial_id", Int(tutorialId)}, {"level", Int(level)}, {"step", Int(step)}})};
}

TrackedEvent TutorialCompleteEvent(int tutorialId, int level) {
    return {"hz_tutorial_complete", Params({{"tutorial_id", Int(tutorialId)}, {"level", Int(level)}})};
}

TrackedEvent BuyIAPSuccessEvent(std::string_view iapName) {
    std::string name = "ordovantle_iap_";
    // The cast comes first because tolower on a negative char is undefined behaviour. Pack_A ends
    // the name as pack_a.
    for (const char c : iapName) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return {name, {}};
}

} // namespace HZ
