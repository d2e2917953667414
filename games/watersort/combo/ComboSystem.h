// The combo: each completed tube is a hit, the tiers climb by hits, each hit pays score and cash (in thousands) by the
// tier held before it, and a tier keeps the combo alive for its time unless its time is negative (frozen).
#pragma once

#include <optional>

#include "app/shell/unlocks/BaseFeatureAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/core/definitions/records/BaseData.h"

inline namespace engine {
class Node;
}

namespace CoreKavo {

struct ComboTierConfig : zelto::BaseData {
    void Describe(Fields& f) override;

    Sprite icon;
    int hitRequired = 0;
    // Seconds; negative freezes the tier.
    float keepTime = 0;
    float scorePerHit = 0;
    // Thousands of the app's money.
    int cashPerHit = 0;
    bool showUI = true;
};

// "ComboConfig": the tiers in authored order.
class ComboConfig : public BaseFeatureAsset<ComboConfig, ComboTierConfig> {
public:
    // Null for an empty table.
    const ComboTierConfig* First() const;
    // The last tier in list order whose requirement is met; null when none is.
    const ComboTierConfig* GetTierByHit(int hitCount) const;
};

struct ComboRuntimeData {
    int hitCount = 0;
    float timeLeft = 0;
    float maxTime = 0;
    // Where the hit happened; null for timer updates.
    Node* flyFrom = nullptr;
    const ComboTierConfig* tier = nullptr;

    bool IsValid() const { return tier != nullptr; }
};

// Counts one level's hits and totals. The keep-alive runs on game time through Tick.
class ComboSystem : public Object {
public:
    // The table it reads; the asset's when none is given.
    explicit ComboSystem(const ComboConfig* config = nullptr);

    // The tier that paid this hit, the one held before it.
    const ComboTierConfig* AddHit(int hitAmount, Node* flyFrom);
    void ResetCombo();
    // Ends the combo and keeps the totals.
    void ClearCombo();
    void RestartComboTimer(float duration);
    // Runs the keep-alive timer by that much game time.
    void Tick(float deltaTime);

    int HitCount() const { return hitCount; }
    float TotalScore() const { return totalScore; }
    float TotalCash() const { return totalCash; }
    float TimeLeft() const { return timeLeft; }
    bool TimerRunning() const { return timerRunning; }
    const ComboTierConfig* CurrentTierSafe() const;

    Event<const ComboRuntimeData&> OnComboUpdated;
    Event<> OnComboReset;

private:
    void WriteLog() const;

    const ComboConfig* config;
    const ComboTierConfig* currentTier = nullptr;
    bool timerRunning = false;
    float timeLeft = 0;
    int hitCount = 0;
    float totalScore = 0;
    float totalCash = 0;
};

} // namespace CoreKavo
