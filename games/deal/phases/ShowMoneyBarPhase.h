// One table's money board: it strikes off the value just opened, and decides whether the banker calls.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "games/deal/phases/GamePhase.h"

inline namespace engine {
class CanvasGroup;
}

class ShowMoneyBarPhase : public GamePhase {
public:
    void ShowWithParams(const PhaseParams& params) override;
    void Hide() override;
    void ResetPhase() override;

    // Writes the values of the game, multiplier included, on the bars.
    void InitMoneyBars();
    // For a peek at the board from another phase.
    void SetInstantVisible(bool show);
    // Puts back a bar that was struck.
    void Restore(Node& bar) const;

    void Describe(Fields& f) override;

private:
    Routine Strike(int selectedMoney);
    void GoOn() const;
    void SetBars(float alpha, Vec3 scale) const;

    // In the order of the table. Each holds a label, and is inactive once struck.
    std::vector<Ref<CanvasGroup>> moneyBar;
    Ref<Node> glimmerSprite;
    Vec3 normalScale{1};

    Tween deactivateTween;
};
