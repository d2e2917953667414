// Ties the player data to the game's features: passes game actions on, runs the daily login and the periodic jobs.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/async/Task.h"
#include "framework/core/definitions/actions/ActionDefinition.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/singletons/SingletonMono.h"

namespace zelto {

class Currency;

class CoreHandler : public SingletonMono<CoreHandler> {
public:
    // To the quests, then the purchase offers, then onGameActionEvent.
    static void DoAction(const ActionData& action, int64_t value = 1);

    static void EnterLocation(LocationId location);
    static void ExitLocation(LocationId) {}

    // Connects the hub to the player data, once. Until then it starts no login by itself.
    void Init();
    // Counts the day, runs the daily updates and waits for the next day. A call made while one is under way joins it.
    Task<> DoLogin();

    static inline Event<const ActionData&> onGameActionEvent;
    // At the end of the daily updates. The argument says whether the login began a new day.
    static inline Event<bool> onLoginEvent;
    // The share of the screen's resolution that is drawn.
    static inline float scaleFactor = 1;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    Task<> RunLogin();
    void StartUnawaitedLogin();
    void PrepareForNextDayLogin();
    void UpdateLogin(bool newDay);
    void OnTick();

    bool isInitialised = false;
    Task<> login;
    // In unscaled time. Not a delayed call, which a scene's "kill all tweens" could take.
    std::optional<double> nextDayLoginTime;
    std::vector<Ref<Currency>> growableCurrencies;
};

} // namespace zelto
