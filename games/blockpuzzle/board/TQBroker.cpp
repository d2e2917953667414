/*
 * Keeps a single provider, built on first use, behind every subscription, and passes a notice on
 * only while a live TQManager exists to go with it.
 */
#include "games/blockpuzzle/board/TQBroker.h"

namespace tevrinquass {

zelto::ObserverProvider<TQManager>& TQBroker::Provider() {
    static zelto::ObserverProvider<TQManager> provider;
    return provider;
}

void TQBroker::Notify(const zelto::Scopes& scopes) {
    if (const Ref<TQManager> manager = TQManager::Ins()) Provider().Notify(*manager, scopes);
}

void TQBroker::Unsubscribe(const std::string& scope, const Owner& owner) {
    Provider().Unsubscribe(scope, owner);
}

} // namespace tevrinquass
