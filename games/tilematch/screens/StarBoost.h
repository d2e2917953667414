// A level's star boost, alike in both matching modes: the multiplier ("x" and its number), the sum of its values at
// each match and the count of matches for the level's average, and the bar whose drain, once one runs, empties it over
// the time of the multiplier's band and then brings the multiplier back to 1. A continue after a time-up refills a
// running drain first. No step of either mode starts a drain, so the bar stays empty and the multiplier only grows.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Owner.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace tilematch {

struct MatchSettings;

// The seconds a full bar takes to drain at a multiplier: 1 to 5, 6 to 10, 11 to 15, 16 to 99, and 100 up.
struct StarBoostBands {
    float upTo5 = 10;
    float upTo10 = 8;
    float upTo15 = 6;
    float upTo99 = 5;
    float above99 = 5;
    // The refill after a continue.
    float refill = 0;

    float For(int multiplier) const;
    // The first four from the remote values "time_combo_1_5", "time_combo_6_10", "time_combo_11_15" and
    // "time_combo_16_99", each by default the settings' own.
    static StarBoostBands Read(const MatchSettings& settings,
                               const std::function<double(std::string_view, double)>& remote);
};

class StarBoost {
public:
    int Multiplier() const { return multiplier; }
    int Sum() const { return sum; }
    int Matches() const { return matches; }
    // The level's average multiplier; 0 without a match.
    float Average() const;
    bool Draining() const { return drain.IsActive(); }

    // Level entry: x1, no match counted, the bar empty and no drain.
    void Reset(const Ref<Node>& bar);
    // A match counts the multiplier as it stands, then raises it.
    void Match();
    void Play();
    void Pause();
    // Play resumes; after a continue (`continued`, which is cleared) a running drain refills the bar and drains again
    // from the top. `onEmpty` follows a drain that has emptied the bar and set the multiplier back to 1.
    void Resume(Owner owner, bool& continued, const Ref<Node>& bar, const StarBoostBands& bands,
                std::function<void()> onEmpty);

    // The level's end: "time_<level>" with the seconds used, and, outside the daily puzzle, "level_<level>_combo"
    // with the average to two decimals.
    void SendLevelEnd(int level, int secondsUsed, bool dailyPuzzle) const;

private:
    int multiplier = 1;
    int sum = 0;
    int matches = 0;
    Tween drain;
};

} // namespace tilematch
