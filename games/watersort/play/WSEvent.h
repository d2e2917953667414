// The mode's game events between the play and its screens, and the names of its navigation events. The events are
// static and outlive the scenes: every handler is added with its owner and removed by it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace CoreKavo {

struct WSEvent {
    // The level label, once the board is built.
    static inline Event<const std::string&> OnUpdateLevel;
    // False when the board is ready, true at the win, false again when the money streak's win logo starts.
    static inline Event<bool> OnLockIngame;
    static inline Event<> OnLevelComplete;
    // A tube has completed that colour.
    static inline Event<int> OnCompleteColorId;
    static inline Event<bool> OnPreStartGame;
    static inline Event<bool> OnStartGame;
    // Whether a pour is in flight.
    static inline Event<bool> OnPouring;
    // True every frame while the lost test is pending, false when it is reset.
    static inline Event<bool> OnGameCheckingLevelFail;
    // True when a level-failed popup shows, false when it hides.
    static inline Event<bool> OnEndGame;
    // A level-failed popup's continue, after the extra tube was added.
    static inline Event<> OnContinueGame;

    // Sends the named navigation event and logs it.
    static void Send(const std::string& key);
};

struct GameMessageDefine {
    static constexpr std::string_view kGFirstLoadingCompleted = "FirstLoadingCompleted";
    static constexpr std::string_view kGMain = "GoToMain";
    static constexpr std::string_view kGLobby = "GoToLobby";
    static constexpr std::string_view kGIngame = "GoToIngame";
    static constexpr std::string_view kGMinigame = "GoToMinigame";
    static constexpr std::string_view kBackLobby = "BackToLobby";
};

} // namespace CoreKavo
