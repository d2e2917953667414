/*
 * Hands the key to the shared event bus first and writes the log line after that call returns.
 */
#include "games/watersort/play/WSEvent.h"

#include "engine/views/GameEventBus.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

void WSEvent::Send(const std::string& key) {
    GameEventBus::Send(key);
    GameLog::Info("Game Event Message, Send Event " + key, LogTag::System);
}

} // namespace CoreKavo
