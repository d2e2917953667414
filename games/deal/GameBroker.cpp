/*
 * Passes subscriptions and notifications to the observer provider of the one broker, handing
 * observers the broker itself as the subject. It also finds the in-game view on demand and keeps
 * it.
 */
#include "games/deal/GameBroker.h"

#include "games/deal/GameManager.h"
#include "games/deal/screens/InGameView.h"

REGISTER_CLASS(GameBroker);

Ref<InGameView> GameBroker::IngameView() {
    Ref<InGameView>& view = Ins()->ingameView;
    // The reference aliases the broker's field, so a view found here is kept and the search is
    // skipped while it stays set.
    if (!view) view = World::Find<InGameView>(Search::IncludeInactive);
    return view;
}

void GameBroker::Notify(const zelto::Scopes& scopes) {
    Ins()->observerProvider.Notify(*Ins(), scopes);
}

void GameBroker::Subscribe(zelto::IObserver* observer, const zelto::Scopes& scopes) {
    Ins()->observerProvider.Subscribe(observer, scopes);
    if (HasController()) observer->OnNotify(*Ins(), scopes);
}

void GameBroker::Unsubscribe(const zelto::IObserver* observer) {
    // The broker may already be gone when an observer leaves, and then there is nothing to remove.
    if (const Ref<GameBroker> broker = Ins()) broker->observerProvider.Unsubscribe(observer);
}

void GameBroker::Unsubscribe(const std::string& scope, const Owner& owner) {
    if (const Ref<GameBroker> broker = Ins()) broker->observerProvider.Unsubscribe(scope, owner);
}

bool GameBroker::HasController() {
    return static_cast<bool>(GameManager::Ins());
}
