// What sets the two matching modes' shells apart: one implementation reads this table. The triple mode is `Match3`,
// the pair mode `Ziriz2`.
#pragma once

#include <string>
#include <string_view>

#include "app/shell/modes/GameModeEnum.h"
#include "games/tilematch/streak/StreakRules.h"

namespace tilematch {

struct ShellMode {
    GameModeEnum gameMode;
    tilematch::streak::Fork fork;
    // The analytics word and the source content of its payments.
    std::string_view word;
    // The popups' prefix: "Match3_Loading", "Match_Loading".
    std::string_view popupPrefix;
    // The save record's level entry and end are written at once, or left for the next save.
    bool saveAtOnce;
    // Prices in `Coin`, or in `Cash` at this many to a coin.
    int cashPerCoin;
    // The "Internet" popup is shown when the connection goes, not only hidden when it comes back.
    bool showsInternetPopup;
    // The sound bank of the shell's effects.
    std::string_view soundDatabase;

    std::string Popup(std::string_view name) const { return std::string(popupPrefix) + std::string(name); }
};

inline constexpr ShellMode kMatch3Shell{
    GameModeEnum::Match3, tilematch::streak::Fork::Triple, "velmire_match", "Match3_", true, 0, false, "Sfx_Match3"};
inline constexpr ShellMode kZiriz2Shell{
    GameModeEnum::Match, tilematch::streak::Fork::Pair, "velmire_pair", "Match_", false, 50, true, "Sfx_Match"};

// A part that both modes share, bound to one of them: each mode's class derives from it under its own registered
// name, and the base reads the mode's table.
template <class Base, const ShellMode& Mode>
class OfMode : public Base {
protected:
    OfMode() : Base(Mode) {}
};

// The same for a part whose mode's table is made on first use, by the function `ModeOf`.
template <class Base, auto ModeOf>
class OfModeTable : public Base {
protected:
    OfModeTable() : Base(ModeOf()) {}
};

} // namespace tilematch
