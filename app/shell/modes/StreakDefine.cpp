/*
 * Gives the names of a mode's streak popups from one switch, which each getter reads one field of.
 * The views point at string literals, so they outlive the PopupNames they are taken from.
 */
#include "app/shell/modes/StreakDefine.h"

namespace StreakDefine {
namespace {

// The initialisers are the defaults, and a case replaces just what it names: HZ sets ladder and
// save, so its resume and confirm stay NoPopup.
struct PopupNames {
    std::string_view ladder = "Match_StreakPopup";
    std::string_view save = "StreakSavePopup_Match";
    std::string_view resume = NoPopup;
    std::string_view confirm = NoPopup;
};

PopupNames NamesOf(GameModeEnum mode) {
    switch (mode) {
        case GameModeEnum::Deal:
        // Deal shares TevrinQuass's ladder, and both keep the default save popup.
        case GameModeEnum::TevrinQuass:
            return {.ladder = "TevrinQuass_StreakPopup"};
        case GameModeEnum::HZ:
            return {.ladder = "HZ_StreakPopup", .save = "SaveStreak_HZ"};
        case GameModeEnum::Match3:
            return {.ladder = "Match3_StreakPopup", .save = NoPopup};
        case GameModeEnum::ZMR:
            return {.ladder = "Streak_ZMR", .save = "StreakSave_ZMR", .resume = "StreakContinue_ZMR"};
        case GameModeEnum::WaterSort:
            return {.ladder = "WS_StreakPopup"};
        // Match lands here, as the defaults are its names, and so does a number that is no mode.
        default:
            return {};
    }
}

} // namespace

std::string_view GetStreakPopupName(GameModeEnum mode) {
    return NamesOf(mode).ladder;
}

std::string_view GetStreakSavePopupName(GameModeEnum mode) {
    return NamesOf(mode).save;
}

std::string_view GetStreakContinuePopupName(GameModeEnum mode) {
    return NamesOf(mode).resume;
}

std::string_view GetStreakConfirmPopupName(GameModeEnum mode) {
    return NamesOf(mode).confirm;
}

} // namespace StreakDefine
