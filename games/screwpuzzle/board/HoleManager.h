// The stage's board holes: the configured ones from the stage record, then the extra ones that a rewarded ad opens.
// It answers the covered test for each hole and whether any usable hole is left.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/screwpuzzle/board/Hole.h"
#include "games/screwpuzzle/config/HZConfig.h"

namespace HZ {

class HoleManager : public Component {
public:
    // The configured holes, in record order, named "Hole (i)".
    void Init(const ChildLevelConfig& stage);
    // The extra holes of nAdsHoles, after the configured ones, locked until a rewarded ad unlocks them; placed once
    // the plates exist, since a plate's body keeps them off.
    void PlaceAdHoles(const ChildLevelConfig& stage);

    int HoleCount() const { return static_cast<int>(holes.size()); }
    const Ref<Hole>& GetHole(int hole) const { return holes.at(static_cast<size_t>(hole)); }
    // The list index of the hole whose node has this id, -1 for none.
    int GetHoleById(int instanceId) const;
    Vec2 HolePosition(int hole) const;
    // No hole is at once unlocked, empty and not covered.
    bool AreAllHolesCovered() const;
    // The corners spanning every hole's circle.
    std::array<Vec2, 2> GetHoleZone() const;

    void OnStageStarted();
    // The holes shrink away 2 s of game time after the stage is cleared.
    void OnComplete();

private:
    void AddHole(Vec2 pos, float rot, bool locked, const std::string& name);

    std::vector<Ref<Hole>> holes;
};

} // namespace HZ
