// Shows a multiplier at work on its own copy of the money board. It changes nothing in the game.
#pragma once

#include <vector>

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "games/deal/phases/GamePhase.h"

inline namespace engine {
class CanvasGroup;
}
namespace zelto {
class SoundyPlayer;
}
class TopUpEffects;

class TopUpPhase : public GamePhase {
public:
    // Takes the callback for the end of the show.
    void ShowWithParams(const PhaseParams& params) override;
    void Hide() override;
    void ResetPhase() override;

    // Writes the values of the game on the bars.
    void InitMoneyBars();

    void Describe(Fields& f) override;

private:
    struct Board {
        void Describe(Fields& f);

        Ref<CanvasGroup> container;
        // In the order of the table. Each holds a label.
        std::vector<Ref<Node>> moneyBar;
    };
    // Indices of bars.
    using Row = std::vector<size_t>;

    const Board& CurrentBoard() const;
    Node& Bar(size_t index) const { return *CurrentBoard().moneyBar[index]; }
    // The bars that have a value: a board with more bars than the table leaves the rest as they are.
    size_t BarCount() const;
    // In the phase's own space.
    Vec3 PlaceOf(size_t index) const;
    std::vector<Row> Rows() const;
    float RowPitch(const std::vector<Row>& rows) const;
    Vec3 BoardCentre() const;

    Routine DoPopupMoneyBar(Callback<> onDone);
    Routine LightBars(std::vector<Row> rows, int multiplier);
    Routine ConvertBars(std::vector<Row> rows);
    void ShakeBoard() const;

    Board board16, board24;
    Ref<TopUpEffects> effects;
    Ref<zelto::SoundyPlayer> entrySfx, boomSfx, prizeSfx;
    bool waveFromBottom = false;
    float lightInterval = 0.02f;
    float convertDelay = 0.15f;
    float rowInterval = 0.06f;
    float holdAfterReveal = 1.4f;

    Tween deactivateTween;
};
