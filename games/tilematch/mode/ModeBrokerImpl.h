// The shared broker's steps, for the two modes' broker sources, which instantiate it with their own classes.
#pragma once

#include "app/shell/loading/FadeLoadingController.h"
#include "engine/scene/World.h"
#include "engine/views/GameEventBus.h"
#include "framework/ui/tabs/UITab.h"
#include "games/tilematch/mode/ModeBroker.h"

namespace tilematch {

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::OnCreate() {
    // The older broker is told to go before the new one is stored. Its OnDestroy clears `instance`
    // only while that still points to itself, so the takeover holds whether its end comes at once
    // or later.
    if (instance && instance.Get() != this) instance->DestroyComponent();
    instance = this->template Get<Self>();
    GameEventBus::On("ClearPlaySpace").Add(this, [] {
        // WayHome is protected here and private in GameBroker, so a call through Self would not
        // compile. Access is checked on the base pointer's type, and the virtual call still
        // reaches the mode's override.
        if (instance) static_cast<ModeBroker*>(instance.Get())->WayHome();
    });
}

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::OnDestroy() {
    GameEventBus::On("ClearPlaySpace").Remove(this);
    // A broker that has already been replaced must leave its successor in place.
    if (instance.Get() == this) instance = nullptr;
}

template <class Self, class Manager, class View>
Ref<Manager> ModeBroker<Self, Manager, View>::GetGameManager() {
    // Searched on first need, inactive objects included. A miss is not remembered: the next call
    // searches again, so a manager that appears later is still found.
    if (!gameManager) gameManager = World::Find<Manager>(Search::IncludeInactive);
    return gameManager;
}

template <class Self, class Manager, class View>
Ref<View> ModeBroker<Self, Manager, View>::GetInGameView() {
    if (!inGameView) inGameView = World::Find<View>(Search::IncludeInactive);
    return inGameView;
}

template <class Self, class Manager, class View>
Ref<zelto::UITab> ModeBroker<Self, Manager, View>::GetPages() {
    // Tabs set from scene data or by registration win; the search runs only while the field is
    // empty.
    if (!pages) pages = World::Find<zelto::UITab>(Search::IncludeInactive);
    return pages;
}

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::FocusPage(const std::string& name) {
    if (!instance) return;
    if (const Ref<zelto::UITab> tabs = instance->GetPages()) tabs->FocusTab(name);
}

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::SetPageDragEnable(bool enable) {
    if (!instance) return;
    if (const Ref<zelto::UITab> tabs = instance->GetPages()) tabs->SetPageDragEnable(enable);
}

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::Subscribe(zelto::IObserver* observer, const zelto::Scopes& scopes) {
    // Without a live broker the request is dropped, not queued, so an observer has to subscribe
    // after the broker's OnCreate.
    if (!instance) return;
    instance->provider.Subscribe(observer, scopes);
    // Registered first, then told once with its whole scope list, so it starts from the current
    // state without waiting for the next Notify.
    if (const Ref<Manager> manager = instance->GetGameManager()) observer->OnNotify(*manager, scopes);
}

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::Unsubscribe(const std::string& scope, const Owner& owner) {
    if (instance) instance->provider.Unsubscribe(scope, owner);
}

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::Unsubscribe(const zelto::IObserver* observer) {
    if (instance) instance->provider.Unsubscribe(observer);
}

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::Notify(const zelto::Scopes& scopes) {
    if (!instance) return;
    // With no manager there is nothing to hand to observers, so the notification is lost and not
    // repeated later.
    if (const Ref<Manager> manager = instance->GetGameManager()) instance->provider.Notify(*manager, scopes);
}

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::PauseGame() {
    if (!instance) return;
    if (const Ref<Manager> manager = instance->GetGameManager()) manager->Pause();
}

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::ResumeGame() {
    if (!instance) return;
    if (const Ref<Manager> manager = instance->GetGameManager()) manager->Resume();
}

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::ClearPlaySpace() {
    if (!instance) return;
    if (const Ref<Manager> manager = instance->GetGameManager()) manager->ClearPlaySpace();
}

template <class Self, class Manager, class View>
void ModeBroker<Self, Manager, View>::Enter(bool isRestart, bool withLoading, GameModeEnum mode) {
    // A second tap while an entry is pending ends here, before another loading screen can show.
    if (!isPendingEnterLevel.Request()) return;
    // `isRestart` is captured by value because the loading path runs this after Enter has
    // returned.
    const auto start = [isRestart] {
        // Comes before the broker check. The gate is static and outlives the scene, so returning
        // first would leave it pending and refuse later entries. The broker is looked up now, not
        // at the request, so a newer one gets the entry.
        isPendingEnterLevel.Started();
        if (!instance) return;
        if (const Ref<Manager> manager = instance->GetGameManager()) manager->EnterLevel(isRestart);
    };
    if (!withLoading) return start();
    // The gate opens even when the scene has gone meanwhile.
    FadeLoadingController::Show(mode, 5, Callback<>(App, start));
}

} // namespace tilematch
