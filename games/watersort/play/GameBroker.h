// The mode's hub of notifications: screens subscribe to scope strings and are told with the session manager. It also
// finds and keeps the session manager and the in-game view. A second broker destroys the first.
#pragma once

#include <string>

#include "engine/scene/World.h"
#include "framework/core/observers/ObserverProvider.h"

namespace CoreKavo {

class WaterSortManager;

class GameBroker : public Component {
public:
    // Null while there is none.
    static Ref<GameBroker> Ins();

    // Looked up in the scenes when none is kept or the kept one is gone.
    static Ref<CoreKavo::WaterSortManager> WaterSortManager();
    // The shell's in-game view, found the same way.
    template <class View>
    static Ref<View> InGameView() {
        const Ref<GameBroker> broker = Ins();
        if (!broker) return World::Find<View>(Search::IncludeInactive);
        Ref<View> view = broker->ingameView ? broker->ingameView->template Get<View>() : nullptr;
        if (!view) {
            view = World::Find<View>(Search::IncludeInactive);
            broker->ingameView = view;
        }
        return view;
    }

    // Without a manager, nobody is told.
    static void Notify(const zelto::Scopes& scopes = {});
    // Tells the observer at once when there is a manager.
    static void Subscribe(zelto::IObserver* observer, const zelto::Scopes& scopes);
    // A handler takes the manager or nothing; a member function is held once per scope.
    template <class Who, class Handler>
    static void Subscribe(const std::string& scope, Who* owner, Handler handler, bool notifyInstant) {
        const Ref<GameBroker> broker = Ins();
        if (!broker) return;
        broker->observerProvider.Subcribe(scope, owner, handler);
        const Ref<CoreKavo::WaterSortManager> manager = WaterSortManager();
        if (notifyInstant && manager) {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, Who*, CoreKavo::WaterSortManager&>) {
                    (owner->*handler)(*manager);
                } else {
                    (owner->*handler)();
                }
            } else if constexpr (std::is_invocable_v<Handler&, CoreKavo::WaterSortManager&>) {
                handler(*manager);
            } else {
                handler();
            }
        }
    }
    static void Unsubscribe(const zelto::IObserver* observer);
    template <class Method>
    static void Unsubscribe(const std::string& scope, const Owner& owner, Method method) {
        if (const Ref<GameBroker> broker = Ins()) broker->observerProvider.Unsubscribe(scope, owner, method);
    }
    static void Unsubscribe(const std::string& scope, const Owner& owner);
    // The player's display name; the second argument is kept for callers and unused.
    static void UpdateUserName(const std::string& userName, bool updateFirebaseDisplayName);

private:
    void OnCreate() override;
    void OnDestroy() override;

    zelto::ObserverProvider<CoreKavo::WaterSortManager> observerProvider;
    Ref<CoreKavo::WaterSortManager> waterSortManager;
    Ref<Component> ingameView;
};

} // namespace CoreKavo
