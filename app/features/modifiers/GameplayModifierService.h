// Applies the boosts that the player's features grant to the numbers of the deal game.
#pragma once

#include "app/features/modifiers/GameplayModifierData.h"
#include "framework/core/singletons/SingletonMono.h"

class GameplayModifierService : public zelto::SingletonMono<GameplayModifierService> {
public:
    void RegisterProvider(const Ref<IGameplayModifierProvider>& provider);
    void UnregisterProvider(const Ref<IGameplayModifierProvider>& provider);

    // In the order in which their providers registered.
    GameplayModifiers GetActiveModifiers(const std::string& target) const;
    float Apply(const std::string& target, float baseValue) const;
    static bool IsConditionAvailable(const GameplayModifierData& modifier);

    // Uses up every first-game modifier of the target until tomorrow.
    static void Consume(const GameplayModifierData& modifier);
    void Consume(const std::string& target, ConsumePolicy policy) const;

private:
    std::vector<Ref<IGameplayModifierProvider>> providers;
};
