// The colour chain's news by scope name: the deal game's purchase handler passes its news on here, and the mode's
// screens listen while they are up.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace ZMR {

class GameBroker {
public:
    static void Subscribe(const std::string& scope, Owner owner, std::function<void()> handler);
    static void Unsubscribe(const std::string& scope, const Owner& owner);
    static void Notify(const std::vector<std::string>& scopes);
    // One haptic pulse asked for ("DoVibrate"); the text only says why.
    static void NotifyHaptic(const std::string& debug);
    // Takes the deal game's purchase news for the rest of the run.
    static void ListenToDealPurchases();

private:
    static inline std::map<std::string, Event<>> scopes;
};

} // namespace ZMR
