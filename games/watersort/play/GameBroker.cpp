/*
 * Keeps one live broker in a file-level reference and serves the static calls from it. Subscribing
 * and notifying both fetch the session manager through a cached lookup and pass it to the
 * observers. Without a broker, subscriptions and notifications are dropped, though the manager can
 * still be found.
 */
#include "games/watersort/play/GameBroker.h"

#include "app/shell/player/UserProperty.h"
#include "games/watersort/play/WaterSortManager.h"

namespace CoreKavo {

REGISTER_CLASS(GameBroker);

namespace {

Ref<GameBroker> instance;

} // namespace

Ref<GameBroker> GameBroker::Ins() {
    return instance;
}

void GameBroker::OnCreate() {
    const Ref<GameBroker> earlier = instance;
    instance = Get<GameBroker>();
    // `instance` already holds the new broker here, so the earlier one's OnDestroy fails its
    // comparison and leaves the new reference alone.
    if (earlier && earlier != instance) earlier->DestroyComponent();
}

void GameBroker::OnDestroy() {
    if (instance == Get<GameBroker>()) instance = nullptr;
}

Ref<WaterSortManager> GameBroker::WaterSortManager() {
    const Ref<GameBroker> broker = Ins();
    if (broker && broker->waterSortManager) return broker->waterSortManager;
    // Inactive nodes count too, so a manager that is switched off is still found. With no broker
    // there is nowhere to keep the result, and each call searches again.
    Ref<CoreKavo::WaterSortManager> found = World::Find<CoreKavo::WaterSortManager>(Search::IncludeInactive);
    if (broker) broker->waterSortManager = found;
    return found;
}

void GameBroker::Notify(const zelto::Scopes& scopes) {
    const Ref<GameBroker> broker = Ins();
    const Ref<CoreKavo::WaterSortManager> manager = WaterSortManager();
    if (broker && manager) broker->observerProvider.Notify(*manager, scopes);
}

void GameBroker::Subscribe(zelto::IObserver* observer, const zelto::Scopes& scopes) {
    const Ref<GameBroker> broker = Ins();
    if (!broker) return;
    broker->observerProvider.Subscribe(observer, scopes);
    if (const Ref<CoreKavo::WaterSortManager> manager = WaterSortManager()) observer->OnNotify(*manager, scopes);
}

void GameBroker::Unsubscribe(const zelto::IObserver* observer) {
    if (const Ref<GameBroker> broker = Ins()) broker->observerProvider.Unsubscribe(observer);
}

void GameBroker::Unsubscribe(const std::string& scope, const Owner& owner) {
    if (const Ref<GameBroker> broker = Ins()) broker->observerProvider.Unsubscribe(scope, owner);
}

void GameBroker::UpdateUserName(const std::string& userName, bool) {
    UserProperty::SetName(userName);
}

} // namespace CoreKavo
