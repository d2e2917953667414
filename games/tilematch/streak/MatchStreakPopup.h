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

    void Describe(Fields& f) override;
    void OnShowDone() override;
    void PlayLadderMusic() override;
    void StartIntroClip(const Feature::Streak::StreakTierData* tier) override;
    bool IntroClipDone() const override;
    void PlayCompleteClip(const AudioClip& clip) override;
    void Say(Line line, int n) override;
    Feature::Streak::StreakTierView* LevelTier() const override;
    bool InMainView() const override;

private:
    // The intro's close leaves the mode with the run kept, which the home resumes on the way back in: staying on the
    // home would let a ladder button start another run over this one, a bought one included.
    void OnCloseClick();
    // Back closes the intro; after a level or a lost run it presses the action once it has grown in.
    void OnBackKey();

    const ShellMode& mode;
    Ref<Button> closeButton;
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
