/*
 * Remembers the scene in which a level started, so InLevel turns false on a scene change even
 * without LevelEnded.
 */
#include "app/shell/connectivity/InternetGate.h"

#include "engine/scene/Scenes.h"

void InternetGate::LevelStarted() {
    levelActive = true;
    levelScene = Scenes::CurrentHandle();
}

void InternetGate::LevelEnded() {
    // The flag is cleared before the event, so listeners already see the break.
    if (std::exchange(levelActive, false)) breakStarted();
}

bool InternetGate::InLevel() {
    return levelActive && levelScene == Scenes::CurrentHandle();
}

void InternetGate::SetOfflineDuringLevel(bool value) {
    if (std::exchange(offlineDuringLevel, value) != value) offlineDuringLevelChanged(value);
}
