// The matching modes' cash ladder: the app's pile-at-the-bottom ladder with the modes' money text, voices and the
// triple mode's level tier.
#pragma once

#include <cstdint>

#include "app/features/streak/StreakLadderPopup.h"
#include "games/tilematch/shell/ShellMode.h"

namespace tilematch::streak {

class MatchLadderPopup : public Feature::Streak::StreakLadderPopup {
public:
    // The amount the money label shows, 0 when it shows none.
    static int64_t ReadBack(std::string_view text);

protected:
    explicit MatchLadderPopup(const ShellMode& mode);

    // The intro's close leaves the mode by the home's own back, which hides the ladder with the home's popups.
    void OnCloseClick() override;
    void PlayLadderMusic() override;
    void StartIntroClip(const Feature::Streak::StreakTierData* tier) override;
    bool IntroClipDone() const override;
    void PlayCompleteClip(const AudioClip& clip) override;
    void Say(Line line, int n) override;
    Feature::Streak::StreakTierView* LevelTier() const override;
    bool InMainView() const override;

private:
    const ShellMode& mode;
    float clipEnds = 0;
};

} // namespace tilematch::streak

namespace Match3 {
class Match3StreakPopup : public tilematch::streak::MatchLadderPopup {
public:
    Match3StreakPopup() : MatchLadderPopup(tilematch::kMatch3Shell) {}
};
} // namespace Match3

namespace Ziriz2 {
class MatchStreakPopup : public tilematch::streak::MatchLadderPopup {
public:
    MatchStreakPopup() : MatchLadderPopup(tilematch::kZiriz2Shell) {}
};
} // namespace Ziriz2
