// One tube at play: its layers bottom first, which positions are hidden, its blockers and its state. The per-tube
// questions of the pour rule are answered here; the board (Board.h) answers those about all tubes.
#pragma once

#include <memory>
#include <vector>

#include "games/watersort/rules/LevelData.h"

namespace CoreKavo {

enum class TubeState { Idle = 0, PouringOut = 1, Receiving = 2, OpenChain = 3 };

class TubeModel {
public:
    // The layers, hidden positions and blockers of the data; capacity 4, or 1 for the extra tube.
    void Setup(int tubeId, std::shared_ptr<const TubeData> data, int capacity = kMaxCapacity);

    int Id() const { return id; }
    int CurrentCapacity() const { return static_cast<int>(colors.size()); }
    int Space() const { return maxCapacity - CurrentCapacity(); }
    bool HasSpace() const { return CurrentCapacity() < maxCapacity; }
    bool IsEmpty() const { return colors.empty(); }
    bool IsFull() const { return CurrentCapacity() == maxCapacity; }
    int DistinctColor() const;
    // -1 for an empty tube.
    int GetTopColorId() const { return colors.empty() ? -1 : colors.back(); }
    // The visible run of the top colour; 0 when the top is hidden.
    int CountTopSameColor() const;
    // Full, and all of the bottom layer's colour; hidden flags don't matter.
    bool IsTubeCompleted() const;
    int RequireColorId() const { return data ? data->uncoverColorId : -1; }
    bool IsHidden(int position) const;

    bool CanBeSelectedAsSource() const;
    bool CanBeSelectedAsTarget() const;

    // Nothing on a full tube.
    void PushColor(int colorId);
    // -1, and nothing changes, on an empty tube.
    int PopColor();
    // The shuffle's new order of the same layers; the hidden flags stay where they are.
    void ShuffleColors(std::vector<int> newColors);

    // After a pour-out: the top position is revealed, or every one when the tube is empty. True when one was.
    bool CheckUnlockColorTop();
    // Releases the key when its position is empty. The lock tubes of the key layer; empty when nothing happened.
    std::vector<int> CheckKey();
    // On completion, the key is released wherever it is.
    std::vector<int> CheckKeyWhenComplete();
    // Completion: hidden flags cleared and the place lock lifted.
    void ApplyCompletion();

    const TubeData* Data() const { return data.get(); }
    const std::vector<int>& Colors() const { return colors; }
    const std::vector<bool>& HideColors() const { return hideColors; }

    int id = 0;
    int maxCapacity = kMaxCapacity;
    std::vector<int> colors;
    std::vector<bool> hideColors;
    TubeState state = TubeState::Idle;
    bool isCovered = false;
    bool isDoingUncover = false;
    bool isPlaceLocked = false;
    bool isChainLocked = false;
    bool hasKey = false;
    // Pours into this tube that have not ended.
    int incoming = 0;
    // It has been complete once this level: its combo hit is paid.
    bool wasCompleted = false;

private:
    std::vector<int> ReleaseKey();

    std::shared_ptr<const TubeData> data;
};

} // namespace CoreKavo
