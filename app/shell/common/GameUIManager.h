// What the deal game, its menus and the hub share for the whole run, and the making up of player names.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/text/Strings.h"

struct GameUIManager {
    // The cash leaderboard, to which every mode submits.
    static constexpr const char* LeaderboardID = "VKRL2020";

    // The app's money format: digit groups of three split by ",", no decimals: 1234567 is "1,234,567".
    static std::string CommaFormat(int64_t value) { return GroupThousands(value); }

    // An adjective, a noun and four digits: "BoldOtter0427".
    static std::string RandomUserName();
    static std::string RandomNumber(int length);
    // "User" and four digits.
    static bool IsOldDefaultName(std::string_view name);

    // A deal game has been asked for.
    static inline Event<> doPlayGameAction;
    static inline Event<> gameManagerReadyHandle;
    static inline bool isGameManagerReady = false;
    // A deal game has been paid out, and the menu hasn't shown it yet.
    static inline bool onEndGame = false;

    // What the last purchase was.
    static inline bool isPlayMode24_10Mil = false;
    static inline bool isNoAds = false;

    // For each of the deal game's tables, the place in its list of own-case rules.
    static inline std::array<int, 6> randomResultIndex{};
    // Two amounts that the running deal game keeps closed for as long as it can.
    static inline int moneyCaseProtect = 0;
    static inline int moneyCaseHope = 0;

    static inline bool isRUBCurrency = true;
    static inline bool isFirstInterShowed = false;
    static inline bool isFirstOpenAdShowed = false;
};
