/*
 * Joins a saved record to its listeners and to LocalData: a change is marked dirty or saved at
 * once, and then announced through the provider.
 */
#include "framework/core/playerdata/BaseUserData.h"

#include "framework/core/playerdata/LocalData.h"

namespace zelto {

void BaseUserData::Save() {
    // A write that fails sets this again through LocalData.
    dirty = false;
    LocalData::Save(*this);
}

void BaseUserData::Notify(const Scopes& scopes) {
    provider.Notify(*this, scopes);
}

void BaseUserData::DirtyAndNotify(const Scopes& scopes) {
    dirty = true;
    Notify(scopes);
}

void BaseUserData::SaveAndNotify(const Scopes& scopes) {
    Save();
    Notify(scopes);
}

void BaseUserData::Subscribe(IObserver* observer, const Scopes& scopes) {
    Subscribe(observer, false, scopes);
}

void BaseUserData::Subscribe(IObserver* observer, bool first, const Scopes& scopes) {
    using Position = ObserverProviderBase::Position;
    provider.Subscribe(observer, scopes, first ? Position::First : Position::Last);
    // Runs even if the observer was subscribed before, and passes the scopes as given, without the
    // default one.
    observer->OnNotify(*this, scopes);
}

void BaseUserData::Unsubscribe(const IObserver* observer) {
    provider.Unsubscribe(observer);
}

void BaseUserData::Unsubscribe(const std::string& scope, const Owner& owner) {
    provider.Unsubscribe(scope, owner);
}

} // namespace zelto
