// What the boosters, the tutorials and the cheat panel ask of the game controller, answered on its board. The
// controller owns one and installs it with SetBoosterGame, SetTutorialGame and SetCheatGame while it is `Ins`.
#pragma once

#include <optional>
#include <vector>

#include "engine/motion/Routine.h"
#include "games/colourchain/boosters/BoosterAbility.h"
#include "games/colourchain/cheats/CheatManager.h"
#include "games/colourchain/tutorial/TutorialManagerExt.h"

namespace ZMR {

class GameController;

class ControllerLinks : public IBoosterGame, public ITutorialGame, public ICheatGame {
public:
    explicit ControllerLinks(GameController& game) : game(game) {}

    // IBoosterGame
    const Board& BoosterBoard() const override;
    float PopInterval() const override;
    void DoBoosterMatch(const std::vector<int>& ids, const std::vector<float>& popTimes, float extraDelay,
                        std::function<void()> onComplete) override;
    void ShowAreaPreview(const Piece& target, int radius) override;
    void ShowCrossPreview(const Piece& target) override;
    void HideAreaPreview() override;
    bool SpawnBoosterDrop(BoostType type, int targetId, const BoosterDrop& drop,
                          std::function<void()> onLanded) override;
    void SpawnMiniWaves(int centerId, const std::array<std::vector<int>, 4>& trails, float popInterval,
                        float hop) override;
    void Shake(bool vertical, float strength, float duration) override;
    void PunchPiece(int id, float strength, float duration, int vibrato, float elasticity) override;
    void PlayOneShot(std::string_view name) override;
    void ActivateShuffleBooster() override;
    void BoosterFinished(BoostType type) override;

    // ITutorialGame and ICheatGame
    bool IsIngame() const override;
    bool IsDragging() const override;
    bool IsDoingChessAnimation() const override;
    bool IsUsingBooster() const override;
    bool IsColumnSpinning() const override;
    bool IsUpdatingBoard() const override;
    const Board& TutorialBoard() const override;
    std::vector<GameGoal> CurrentGoals() const override;
    std::vector<ChessColorEnum> BoardColors() const override;
    Vec3 PieceWorldPosition(int id) const override;
    void StartTutorialLine(const std::vector<int>& path) override;
    // After half a second the line grows from the path's previous piece to the piece at `index` over 0.1 s.
    void ExtendTutorialLine(int index) override;
    void ResetTutorialLine() override;
    void StopTutorialLine() override;

    // ICheatGame
    void ReplaySavedLevel() override;
    void SetTurn(int moves) override;
    void CheatNextWave() override;
    void CheatNextLevel() override;
    void CheatLoseLevel() override;

    // The hint's path, while a line is drawn along it.
    const std::optional<std::vector<int>>& TutorialPath() const { return tutorialPath; }

private:
    Routine ExtendLine(int index, int serial);
    // A ring in the piece's colour round a piece of the hint, or none.
    void SetHintOutline(int id, bool on);
    void ClearHintOutlines();

    GameController& game;
    std::optional<std::vector<int>> tutorialPath;
    // Raised by every start, reset and stop, so that an older extension stops.
    int lineSerial = 0;
};

} // namespace ZMR
