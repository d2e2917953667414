// The rung at stake in a level of a ladder run, as one ladder row over the level's screen: presented in the middle
// before the level, resting at its place during it, presented again after a win, and flown into a row of the ladder
// popup. A game derives from it and names its mode; a game whose view moves otherwise builds its own from the
// presentation steps below.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "app/features/streak/StreakConfig.h"
#include "app/shell/modes/GameModeEnum.h"
#include "engine/core/Callback.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

inline namespace engine {
class CanvasGroup;
}

namespace Feature::Streak {

class StreakMoneyTierView;

// How big the tier stands while presented (`held`) and at the top of its pulse (`peak`).
struct TierPulse {
    float held;
    float peak;
};

// A point of the view in the row's parent, where the row's moves are made: the screens' canvas may scale while the row
// flies, and a place in the world taken at the start would then miss the point.
Vec3 RowPlace(const StreakMoneyTierView& tier, const Node& point);
// The tier's effect, then up to the peak and back in 0.15 s each (out-quad); `onTurn` runs as it turns back.
Tween ThenPulse(const Tween& sequence, Owner owner, StreakMoneyTierView& tier, TierPulse pulse,
                std::function<void()> onTurn = {});
// The tier moves to `place` (in its parent) in 1 s (in-out-quint) while growing to the held size (out-quad), waits
// 0.2 s and pulses.
Tween PresentTier(Owner owner, StreakMoneyTierView& tier, Vec3 place, TierPulse pulse,
                  std::function<void()> onTurn = {});

// The rung that a lost run pays, which its tier turns into.
struct PaidRung {
    int money;
    bool safe;
};
// After a lost level (3.5 s): the overlay, when there is one, dims over 1 s; the tier is presented at `failPlace` (in
// its parent) and, as its pulse turns back, takes its claimed look, shows the paid rung's money (its own without one)
// and flashes; then it flies to `position` (in the world) and shrinks back while the overlay clears.
Tween PresentLoss(Owner owner, StreakMoneyTierView& tier, const Ref<CanvasGroup>& overlay, Vec3 failPlace,
                  Vec3 position, std::optional<PaidRung> paid);

class StreakTierView : public Component {
public:
    struct Rules {
        GameModeEnum gameMode;
        // A lost run that reached no safe rung has none to show: its presentation is left out (it only calls back),
        // or it is played with the row keeping the rung's own money.
        bool failSkipsWithoutThreshold;
    };

    void HideMoneyTier();
    void ShowMoneyTier();
    void SetMoneyTierPosition(Vec3 position);
    // Where `point` stands on the screen, in the world of the tier's canvas, which may draw through another camera.
    Vec3 PlaceOver(const Node& point) const;
    // Loads the rung at stake; false, changing nothing, without one.
    bool UpdateCurrentTierUI(bool autoChangeColor);

    // Each presentation builds, starts and returns its sequence. Without a rung at stake it only calls back.
    Tween DoShowStreakTierAnimation(Callback<> onComplete);
    Tween DoCompleteStreakTierAnimation(Callback<> onComplete);
    // The climb into `row` of the ladder, drawn over the ladder and landing at the row's size (StreakMoneyTierView's
    // ClimbInto); 0.2 s later the tier is hidden, back at its own canvas.
    Tween DoCompleteStreakTierAnimation(const Node& row, Callback<> onComplete);
    Tween DoFailStreakTierAnimation(Callback<> onComplete);
    Tween DoFailStreakTierAnimation(Vec3 failPosition, Callback<> onComplete);

    void Describe(Fields& f) override;

protected:
    explicit StreakTierView(Rules rules) : rules(rules) {}
    // The host's line for a safe rung at stake.
    virtual void PlayCheckpointLine() = 0;

private:
    void OnStart() override;
    std::span<const StreakPrizeData> Prizes() const;
    Tween Nothing(const Callback<>& onComplete);
    void ClearOverlay();
    // Along with what it joins: an overlay fade, or nothing without an overlay.
    Tween FadeOverlay(float alpha, float seconds);
    // The point's place for the row, or where the row is without the point.
    Vec3 PlaceOf(const Ref<Node>& point) const;
    // Shown at full alpha, its own look kept.
    Node& ShowTier();
    bool HasRungAtStake() const;
    // Shown, then loaded with the rung at stake (there must be one).
    Node& ShowRungAtStake(bool autoChangeColor);

    const Rules rules;
    Ref<CanvasGroup> overlayCanvasGroup;
    Ref<StreakMoneyTierView> moneyTier;
    Ref<Node> centerPoint;
    Ref<Node> inGamePoint;
    Ref<Node> completePoint;
    Ref<Node> failPoint;
};

} // namespace Feature::Streak
