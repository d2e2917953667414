// The base of every saved record of the player: one object and one file for each class, kept by LocalData.
#pragma once

#include <string>
#include <type_traits>

#include "engine/content/Record.h"
#include "engine/core/Event.h"
#include "framework/core/observers/ObserverProvider.h"

namespace zelto {

// A subclass lists what is saved in Describe, and offers `static Ref<T> Ins() { return LocalData::Get<T>(); }`.
class BaseUserData : public Record, public IObservable {
public:
    // Queues the file's write now. Setting `dirty` is usually enough.
    void Save();

    void Notify(const Scopes& scopes = {});
    void DirtyAndNotify(const Scopes& scopes = {});
    void SaveAndNotify(const Scopes& scopes = {});

    // The observer is notified at once.
    void Subscribe(IObserver* observer, const Scopes& scopes = {});
    void Subscribe(IObserver* observer, bool first, const Scopes& scopes);
    void Unsubscribe(const IObserver* observer);

    // The handler is a member function of `owner` or a lambda, and takes a `BaseUserData&` or nothing.
    template <class Who, class Handler>
    void Subscribe(const std::string& scope, const Who& owner, Handler handler, bool notify = true) {
        provider.Subcribe(scope, owner, handler);
        if (!notify) return;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            CallNow(handler, &*owner);
        } else {
            CallNow(handler);
        }
    }

    template <class Method>
    void Unsubscribe(const std::string& scope, const Owner& owner, Method method) {
        provider.Unsubscribe(scope, owner, method);
    }
    // All of the owner's handlers of that scope.
    void Unsubscribe(const std::string& scope, const Owner& owner);

    // Changed since the last write.
    bool dirty = false;
    bool saveLocally = true;
    // LocalData::DeleteAll spares it.
    bool preventDelete = false;
    Event<> onDelete;

protected:
    // For a brand-new record only, before OnLoad.
    virtual void OnInit() { dirty = true; }
    virtual void OnLoad() {}
    virtual void OnPause() {}
    virtual void OnQuit() {}
    virtual void OnWillDeleted() { onDelete(); }

private:
    friend class LocalData;

    template <class Handler, class... Self>
    void CallNow(const Handler& handler, Self... self) {
        if constexpr (std::is_invocable_v<const Handler&, Self..., BaseUserData&>) {
            std::invoke(handler, self..., *this);
        } else {
            std::invoke(handler, self...);
        }
    }

    ObserverProvider<BaseUserData> provider;
};

} // namespace zelto
