// What both matching modes' hubs share: one live broker per scene, the newer taking over; the game manager and the
// in-game view found once and kept; named scopes that views, buttons and effects subscribe to and the game manager's
// steps notify; the gate that lets one level entry through at a time, behind the mode's loading screen or at once;
// and the shell's way home. Each mode's broker derives from it and adds its own calls.
#pragma once

#include <string>
#include <type_traits>

#include "app/shell/modes/GameModeEnum.h"
#include "engine/scene/Component.h"
#include "framework/core/observers/ObserverProvider.h"
#include "games/tilematch/rules/LevelRun.h"

namespace zelto {
class UITab;
}

namespace tilematch {

template <class Self, class Manager, class View>
class ModeBroker : public Component, public zelto::IObservable {
public:
    // The live broker. Empty outside the mode's scene.
    static Ref<Self> Ins() { return instance; }
    // A level entry waits for its loading screen, or for its start. Outlives the scene.
    static inline Match3::LevelEntryGate isPendingEnterLevel;

    Ref<Manager> GetGameManager();
    Ref<View> GetInGameView();
    // The home view's page tabs: the ones that registered, else any in the scene.
    Ref<zelto::UITab> GetPages();
    static void FocusPage(const std::string& name);
    static void SetPageDragEnable(bool enable);

    Ref<zelto::UITab> pages;

    // A member function or a lambda, taking the game manager or nothing; told at once when asked and there is a
    // game manager.
    template <class Who, class Handler>
    static void Subscribe(const std::string& scope, Who* owner, Handler handler, bool notifyInstant = false) {
        if (!instance) return;
        instance->provider.Subcribe(scope, owner, handler);
        if (notifyInstant && instance->GetGameManager()) {
            if constexpr (std::is_invocable_v<Handler, Who*, Manager&>) {
                (owner->*handler)(*instance->GetGameManager());
            } else if constexpr (std::is_invocable_v<Handler, Who*>) {
                (owner->*handler)();
            } else if constexpr (std::is_invocable_v<Handler, Manager&>) {
                handler(*instance->GetGameManager());
            } else {
                handler();
            }
        }
    }
    // An observer is told at once when there is a game manager.
    static void Subscribe(zelto::IObserver* observer, const zelto::Scopes& scopes);
    static void Unsubscribe(const std::string& scope, const Owner& owner);
    static void Unsubscribe(const zelto::IObserver* observer);
    static void Notify(const zelto::Scopes& scopes);
    static void Notify(const std::string& scope) { Notify(zelto::Scopes{scope}); }
    static void PauseGame();
    static void ResumeGame();
    static void ClearPlaySpace();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    // The shell's way home, heard while this broker lives.
    virtual void WayHome() = 0;
    // Through the gate: with `withLoading`, after the mode's loading screen of 5 s, the manager's entry.
    static void Enter(bool isRestart, bool withLoading, GameModeEnum mode);

    static inline Ref<Self> instance;

private:
    zelto::ObserverProvider<Manager> provider;
    Ref<Manager> gameManager;
    Ref<View> inGameView;
};

} // namespace tilematch
