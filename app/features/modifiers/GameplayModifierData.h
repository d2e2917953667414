// An authored boost to one number of the deal game, and the interface of whatever grants such boosts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Record.h"
#include "engine/render/Sprite.h"

enum class ModifierOperation { Add, Multiply, Override };
enum class BoostCondition { Always, FirstGameOfDay };
enum class ConsumePolicy { Never, OnGameStart, OnRewardGranted, OnLevelWin };

namespace ModifierTarget {
// Each offer of the banker, and the cash-out.
inline constexpr const char* BankOffer = "deal.bank_offer";
// These two raise the amount won, in this order.
inline constexpr const char* ExtraMoney = "deal.extra_money";
inline constexpr const char* FirstReward = "deal.first_reward";
} // namespace ModifierTarget

struct GameplayModifierData : Record {
    float ApplyTo(float baseValue) const;
    void Describe(Fields& f) override;

    std::string target;
    ModifierOperation operation = ModifierOperation::Add;
    float value = 0;
    std::string description;
    std::string shortLabel;
    Sprite icon;
    BoostCondition condition = BoostCondition::Always;
    ConsumePolicy consumePolicy = ConsumePolicy::Never;
};

using GameplayModifiers = std::vector<std::shared_ptr<const GameplayModifierData>>;

class IGameplayModifierProvider {
public:
    // Entries may be null.
    virtual GameplayModifiers GetModifiers() const = 0;

protected:
    ~IGameplayModifierProvider() = default;
};
