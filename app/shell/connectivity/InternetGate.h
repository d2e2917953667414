// Knows whether a level is being played, so that a lost connection can wait for the break after it.
#pragma once

#include "engine/core/Event.h"

class InternetGate {
public:
    static void LevelStarted();
    static void LevelEnded();
    // Leaving the level's scene ends it too.
    static bool InLevel();

    static bool OfflineDuringLevel() { return offlineDuringLevel; }
    static void SetOfflineDuringLevel(bool value);

    static inline Event<> breakStarted;
    static inline Event<bool> offlineDuringLevelChanged;

private:
    static inline bool levelActive = false;
    static inline int levelScene = 0;
    static inline bool offlineDuringLevel = false;
};
