// The mode's console lines: "[Kavo]", a coloured level word and tag, then the message.
#pragma once

#include <string>
#include <string_view>

namespace CoreKavo {

// Gives the mode one shape of console line, told apart by level word, colour and tag. A caller
// picks the method for the level and may name a tag; these constants are the ready ones, but any
// text is accepted, since a tag is only printed. Nothing is kept between calls, so no setup or
// order is needed.
struct LogTag {
    static constexpr std::string_view Common = "Common";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view Firebase = "Firebase";
    static constexpr std::string_view Network = "Network";
    static constexpr std::string_view Gameplay = "Gameplay";
    static constexpr std::string_view System = "System";
    static constexpr std::string_view Auth = "Auth";
    static constexpr std::string_view LinkAccount = "LinkAccount";
    static constexpr std::string_view IAP = "IAP";
    static constexpr std::string_view Leaderboard = "Leaderboard";
};

// Each level method pairs a fixed word with one of the colours below and leaves the layout to
// Line, so a change of format belongs there alone.
class GameLog {
public:
    static constexpr std::string_view Author = "Kavo";
    // Written straight into the colour markup, so each value keeps its "#".
    static constexpr std::string_view COLOR_INFO = "#00C8FF";
    static constexpr std::string_view COLOR_WARN = "#FFCC00";
    static constexpr std::string_view COLOR_ERROR = "#FF5555";
    static constexpr std::string_view COLOR_EXCEPTION = "#FF0000";
    static constexpr std::string_view COLOR_SUCCESS = "#4CFF4C";
    static constexpr std::string_view COLOR_FAILED = "#FF3366";
    static constexpr std::string_view COLOR_DEFAULT = "#FFFFFF";

    // All but Error and Exception write at the normal level, Warn and Fail included.
    static void Info(std::string_view message, std::string_view tag = LogTag::Common);
    static void Success(std::string_view message, std::string_view tag = LogTag::Common);
    static void Show(std::string_view message, std::string_view tag = LogTag::Common);
    static void Fail(std::string_view message, std::string_view tag = LogTag::Common);
    static void Warn(std::string_view message, std::string_view tag = LogTag::Common);
    static void Error(std::string_view message, std::string_view tag = LogTag::Common);
    // The trace comes before the tag: a tag passed second would be printed as the trace.
    static void Exception(std::string_view message, std::string_view trace, std::string_view tag = LogTag::Common);
    // The colour has no default and comes second, where the other levels take their tag.
    static void Color(std::string_view message, std::string_view hexColor, std::string_view tag = LogTag::Common);

    // The line as it is written.
    static std::string Line(std::string_view color, std::string_view word, std::string_view tag,
                            std::string_view message);
};

} // namespace CoreKavo
