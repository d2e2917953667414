// What the shell asks of the deal game, its home mode, which fills these in.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

struct DealHooks {
    // With one scope of the game's broker.
    static inline Callback<const std::string&> notifyBroker;
    static inline Callback<const std::string&, Callback<>> subscribeToBroker;
    // With the multiplier, and whether the cases are to take it.
    static inline Callback<int, bool> endTopUp;
    // Starts the 16-case $1M table from the menu.
    static inline Callback<> playMode16_1000;
    static inline Callback<> stopBgm;
    // Stops the other effects first.
    static inline Callback<const std::string&> stopAndPlaySfx;
    // Puts the game's store listener on a node that lasts the run.
    static inline Callback<Node&> addPurchaseListener;
    // That listener's scopes, for another mode's broker to pass on; none of the modes built so far listens.
    static inline Event<const std::string&> onPurchaseNews;
    // Empty outside the deal scene.
    static inline std::function<std::string()> phaseName = [] { return std::string(); };
};
