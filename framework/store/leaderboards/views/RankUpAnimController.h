// Shows the player's row climbing from the rank held before a submission to the new one.
#pragma once

#include "engine/core/async/Task.h"
#include "engine/motion/Routine.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/render/particles/Particles.h"
#include "framework/core/feedback/SoundyPlayer.h"
#include "framework/store/leaderboards/LeaderboardProtocol.h"
#include "framework/store/leaderboards/views/UILeaderboardRankUpOSA.h"
#include "framework/store/leaderboards/views/UILeaderboardRecord.h"

namespace zelto {

class RankUpAnimController : public Component {
public:
    // With `manualPlay`: runs the prepared climb, once.
    void PlayRankUpAnimation();
    bool HaveRankUp() const { return haveRankUp; }
    const ScoreRow& MyScoreData() const { return myScoreData; }

    // The preparation has ended, with or without a climb to show.
    Event<> onReadyDone;
    Event<> onStart;
    Event<> onRankStep;
    // The layout's "end" animation raises it, through the action NotifyOnEnded.
    Event<> onEnded;

    void Describe(Fields& f) override;

private:
    struct Climb {
        ScoreList rows;
        int newRank;
        int oldRank;
        int newIndex;
        int oldIndex;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Task<> Prepare();
    Task<int> LoadLastRank();
    Task<ScoreList> LoadRows();
    std::optional<Climb> Plan(const ScoreList& rows) const;

    void PlayPending();
    Routine ClimbInPlace(Climb climb);
    Routine ClimbScrolling(Climb climb);
    void OnScrolled(const Climb& climb, float progress);
    void ShowRank(int rank);
    float RowPitch() const;
    // Above the lowest of `visible` rows.
    float HeightOf(int index, int visible) const { return RowPitch() * static_cast<float>(visible - 1 - index); }

    void NotifyOnStart();
    void NotifyOnRankStep();
    void NotifyOnEnded();
    void NotifyOnScaleIn();
    void NotifyOnScaleOut();
    void EndScroll();

    std::string leaderboardId;
    LeaderboardTimespan timeSpan = LeaderboardTimespan::AllTime;
    Ref<UILeaderboardRankUpOSA> rankUpOSA;
    // Floats over the list; its position (0, 0) is the lowest visible row.
    Ref<UILeaderboardRecord> myScore;
    Ref<TweenAnimation> myScoreAnimation;
    bool manualPlay = false;
    float startDelay = 1;
    float moveDuration = 1;
    float scrollDuration = 2;
    int maxVisibleRow = 4;
    std::string animationStartKey = "start";
    std::string animationEndKey = "end";
    Ref<SoundyPlayer> startSfx;
    Ref<SoundyPlayer> rankStepSfx;
    Ref<SoundyPlayer> endSfx;
    Ref<SoundyPlayer> scrollEndSfx;
    Ref<Particles> scaleInVfx;
    Ref<Particles> scaleOutVfx;
    // Pretends a climb of `offset` ranks to `fakeRank`.
    bool testModeEnabled = false;
    int fakeRank = 1;
    int offset = 20;
    bool enableLog = true;
    // Rows above the new rank, and the fewest rows of all: a short climb is shown as a longer one.
    int padTop = 3;
    int minFakeRow = 20;

    ScoreRow myScoreData;
    std::optional<Climb> pendingClimb;
    bool haveRankUp = false;
};

} // namespace zelto
