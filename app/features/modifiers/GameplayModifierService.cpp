/*
 * Gathers the modifiers of the registered providers and runs a base number through those that
 * match a target. First-game modifiers drop out once their target is marked as used today in
 * GameplayModifierSaveData, which Consume does. Apply marks nothing itself, so whoever applies a
 * boost has to call Consume as well.
 */
#include "app/features/modifiers/GameplayModifierService.h"

#include "app/features/modifiers/GameplayModifierSaveData.h"
#include "engine/core/Log.h"

REGISTER_CLASS(GameplayModifierService);

void GameplayModifierService::RegisterProvider(const Ref<IGameplayModifierProvider>& provider) {
    // A provider registered twice would have its boosts applied twice.
    if (provider && std::ranges::count(providers, provider) == 0) providers.push_back(provider);
}

void GameplayModifierService::UnregisterProvider(const Ref<IGameplayModifierProvider>& provider) {
    std::erase(providers, provider);
}

GameplayModifiers GameplayModifierService::GetActiveModifiers(const std::string& target) const {
    GameplayModifiers active;
    for (const Ref<IGameplayModifierProvider>& provider : providers) {
        if (!provider) continue;
        for (const auto& modifier : provider->GetModifiers()) {
            if (modifier && modifier->target == target && IsConditionAvailable(*modifier)) active.push_back(modifier);
        }
    }
    return active;
}

float GameplayModifierService::Apply(const std::string& target, float baseValue) const {
    float value = baseValue;
    for (const auto& modifier : GetActiveModifiers(target)) {
        Log::Info("[GameplayModifier] Apply modifier {}", target);
        // Each modifier works on the result of the one before, so the order of registration can
        // change the outcome.
        value = modifier->ApplyTo(value);
    }
    return value;
}

bool GameplayModifierService::IsConditionAvailable(const GameplayModifierData& modifier) {
    if (modifier.condition == BoostCondition::Always) return true;
    // Use is stored by target, so a first-game modifier without one could not be tracked and is
    // never available.
    return !modifier.target.empty() && !GameplayModifierSaveData::Ins()->HasUsedToday(modifier.target);
}

void GameplayModifierService::Consume(const GameplayModifierData& modifier) {
    if (modifier.condition != BoostCondition::Always) GameplayModifierSaveData::Ins()->MarkUsedToday(modifier.target);
}

// One matching first-game modifier marks the whole target, whatever the policies of the others on
// it.
void GameplayModifierService::Consume(const std::string& target, ConsumePolicy policy) const {
    for (const auto& modifier : GetActiveModifiers(target)) {
        if (modifier->consumePolicy == policy) Consume(*modifier);
    }
}
