/*
 * Animates the player's row up a list of scores, from an older rank to the new one. Starting up
 * switches the list on, the list's ready event runs Prepare, and that loads the scores, turns them
 * into a Climb and holds it in pendingClimb until PlayPending takes it. A climb that begins among
 * the visible rows moves those rows, while a longer one scrolls the list beneath the floating row.
 * The list leaves a blank where the floating row stands in for the player, so its hidden indexes
 * must be set before its scores.
 */
#include "framework/store/leaderboards/views/RankUpAnimController.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "framework/store/leaderboards/Leaderboard.h"

namespace zelto {
namespace {

constexpr int kMaxScores = 200;
constexpr int NoRow = UILeaderboardRankUpOSA::NoRow;

int IndexOfRank(const ScoreList& rows, int rank) {
    const auto found = std::ranges::find(rows, rank, &LeaderboardScore::rank);
    return found == rows.end() ? NoRow : static_cast<int>(found - rows.begin());
}

void PlayIfSet(const auto& effect) {
    if (effect) effect->Play();
}

} // namespace

REGISTER_CLASS(RankUpAnimController);

void RankUpAnimController::PlayRankUpAnimation() {
    if (manualPlay) PlayPending();
}

void RankUpAnimController::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("leaderboardId", leaderboardId);
    f.Required("rankUpOSA", rankUpOSA);
    f.Required("myScore", myScore);
    f.Required("myScoreAnimation", myScoreAnimation);
    f.Optional("timeSpan", timeSpan);
    f.Optional("manualPlay", manualPlay);
    f.Optional("startDelay", startDelay);
    f.Optional("moveDuration", moveDuration);
    f.Optional("scrollDuration", scrollDuration);
    f.Optional("maxVisibleRow", maxVisibleRow);
    f.Optional("animationStartKey", animationStartKey);
    f.Optional("animationEndKey", animationEndKey);
    f.Optional("startSfx", startSfx);
    f.Optional("rankStepSfx", rankStepSfx);
    f.Optional("endSfx", endSfx);
    f.Optional("scrollEndSfx", scrollEndSfx);
    f.Optional("scaleInVfx", scaleInVfx);
    f.Optional("scaleOutVfx", scaleOutVfx);
    f.Optional("testModeEnabled", testModeEnabled);
    f.Optional("fakeRank", fakeRank);
    f.Optional("offset", offset);
    f.Optional("enableLog", enableLog);
    f.Optional("padTop", padTop);
    f.Optional("minFakeRow", minFakeRow);
    // Nothing in this class calls these three; the layout reaches them by name, so the names must
    // stay as the layout has them.
    f.Action("NotifyOnEnded", &RankUpAnimController::NotifyOnEnded);
    f.Action("NotifyOnScaleIn", &RankUpAnimController::NotifyOnScaleIn);
    f.Action("NotifyOnScaleOut", &RankUpAnimController::NotifyOnScaleOut);
}

void RankUpAnimController::OnCreate() {
    rankUpOSA->SetActive(false);
}

void RankUpAnimController::OnEnable() {
    myScore->SetActive(false);
    // ClimbScrolling doesn't place the row itself and relies on this start at the lowest visible
    // row.
    myScore->GetNode().SetAnchoredPosition({0, 0});
}

void RankUpAnimController::OnStart() {
    // A scroll by the player would cut the climb short, and it would never report its end.
    rankUpOSA->dragEnabled = false;
    rankUpOSA->wheelEnabled = false;
    // Subscribed before the list is switched on, or its first ready event could be missed.
    rankUpOSA->onReady.Add(this, [this] { Prepare(); });
    rankUpOSA->SetActive(true);
}

Task<> RankUpAnimController::Prepare() {
    // Cleared before the first wait, so a play asked for during the load finds no climb left from
    // an earlier run.
    haveRankUp = false;
    pendingClimb.reset();
    rankUpOSA->SetScores({});

    const ScoreList rows = co_await LoadRows();
    if (rows.empty()) {
        SetActive(false);
    } else {
        Node& list = rankUpOSA->GetNode();
        const auto shown = static_cast<float>(std::min(Count(rows), maxVisibleRow));
        // The last row has no gap below it: four rows of 100 with a spacing of 10 take 110 * 4 -
        // 10 = 430.
        list.SetSizeDelta({list.SizeDelta().x, RowPitch() * shown - rankUpOSA->Spacing()});
        pendingClimb = Plan(rows);
    }
    // Set before the event, so that a handler can read HaveRankUp and, with manualPlay, start the
    // climb at once.
    haveRankUp = pendingClimb.has_value();
    onReadyDone();
    if (!manualPlay) PlayPending();
}

// A player who hasn't been seen on the board comes from its foot. A board that can't be had gives no rank, which
// ends the preparation with no climb, so the host closes at once rather than waiting out its own time-out.
Task<int> RankUpAnimController::LoadLastRank() {
    const int seen = Leaderboard::GetLastRank(leaderboardId, timeSpan);
    if (seen != Leaderboard::UnknownRank) co_return seen;
    const auto board = co_await Leaderboard::GetLeaderboardAsync(leaderboardId, timeSpan);
    co_return board->MaxRange();
}

// Empty when the player hasn't climbed.
Task<ScoreList> RankUpAnimController::LoadRows() {
    int lastRank = co_await LoadLastRank();
    myScoreData = co_await Leaderboard::LoadMyScore(leaderboardId, timeSpan);
    if (!myScoreData) co_return {};
    if (testModeEnabled) {
        // A copy: the row is the board cache's own, which must keep the player's true rank.
        myScoreData = CopyAtRank(*myScoreData, fakeRank);
        lastRank = fakeRank + offset;
    }
    const int myRank = myScoreData->rank;
    // Rank 0 is a player the service has not placed yet, who has nowhere to climb to.
    if (myRank < 1 || (myRank >= lastRank && !testModeEnabled)) co_return {};
    if (enableLog) Log::Info("MyScoreData.Rank: {} - lastRank: {}", myRank, lastRank);

    // With the default padding and minimum, a climb from 40 to 10 wants 30 + 3 = 33 rows, one from
    // 12 to 10 wants 5 and asks for 20, and one from 5000 wants 203 and asks for 200.
    const int want = std::min(lastRank - myRank, kMaxScores) + padTop;
    const int limit = Clamp(want, minFakeRow, kMaxScores);
    co_return co_await Leaderboard::LoadScores(leaderboardId, timeSpan, std::max(myRank - padTop, 0), limit);
}

std::optional<RankUpAnimController::Climb> RankUpAnimController::Plan(const ScoreList& rows) const {
    const int newRank = myScoreData->rank;
    // The old rank follows from the rows received, not from the last rank: 33 rows at new rank 10
    // give 10 + 30 = 40, and a climb of two ranks padded to 20 rows starts at 27.
    const int diff = Count(rows) - padTop;
    // Added in 64 bits, so a sum beyond the range of int saturates instead of overflowing.
    const int oldRank = Saturate<int>(int64_t{newRank} + diff);
    const Climb climb{rows, newRank, oldRank, IndexOfRank(rows, newRank), IndexOfRank(rows, oldRank)};
    if (enableLog) {
        Log::Info("diff: {} - lastRank: {}", diff, oldRank);
        Log::Info("myScoreIndex: {} - myLastScoreIndex: {}", climb.newIndex, climb.oldIndex);
    }
    // Without the row of the new rank, above the old one, the floating row would climb past the top of the list.
    if (climb.newIndex == NoRow || climb.oldIndex < climb.newIndex) return std::nullopt;
    return climb;
}

void RankUpAnimController::PlayPending() {
    // Taken out of the member, so a second call finds nothing to play.
    const std::optional<Climb> climb = std::exchange(pendingClimb, std::nullopt);
    if (!climb) return;
    myScore->SetActive(true);
    ShowRank(climb->oldRank);
    rankUpOSA->hideIndex2 = climb->oldIndex;
    StartRoutine(this, climb->oldIndex < maxVisibleRow ? ClimbInPlace(*climb) : ClimbScrolling(*climb));
}

Routine RankUpAnimController::ClimbInPlace(Climb climb) {
    // The standings before the climb: those whom the player has passed stand one row higher.
    ScoreList& rows = climb.rows;
    // Moves the player's row from newIndex to oldIndex: with indexes 1 and 3, A P B C becomes A B
    // C P, and the loop below gives B the new rank and C the one after it.
    std::rotate(rows.begin() + climb.newIndex, rows.begin() + climb.newIndex + 1, rows.begin() + climb.oldIndex + 1);
    for (int index = climb.newIndex; index < climb.oldIndex; ++index) {
        ScoreRow& row = rows[static_cast<size_t>(index)];
        row = CopyAtRank(*row, climb.newRank + index - climb.newIndex);
    }
    rankUpOSA->hideIndex1 = NoRow;
    rankUpOSA->SetScores(rows);
    // The top row at the top: the rows that move down and the floating row are placed counting from it.
    rankUpOSA->ScrollTo(0);
    const int visible = std::min(Count(rows), maxVisibleRow);
    // With four visible rows, index 3 is at height 0 and index 1 is two pitches above it.
    myScore->GetNode().SetAnchoredPosition({0, HeightOf(climb.oldIndex, visible)});
    co_await UnscaledSeconds(startDelay);

    std::vector<Ref<UILeaderboardRecord>> passed;
    for (int index = climb.newIndex; index < climb.oldIndex; ++index) {
        const Ref<Node> row = rankUpOSA->RowAt(index);
        passed.push_back(row->Get<UILeaderboardRecord>());
        Tween::AnchorMoveY(row, row->AnchoredPosition().y - RowPitch(), moveDuration);
    }
    Tween::AnchorMoveY(myScore, HeightOf(climb.newIndex, visible), moveDuration);
    myScoreAnimation->RestartById(animationStartKey);
    co_await UnscaledSeconds(moveDuration / 2);

    // Halfway through the move each passed row takes the next rank, which brings back the loaded
    // standings.
    for (const Ref<UILeaderboardRecord>& row : passed) row->SetData(CopyAtRank(*row->Score(), row->Score()->rank + 1));
    NotifyOnRankStep();
    ShowRank(climb.newRank);
    co_await UnscaledSeconds(moveDuration / 2);
    myScoreAnimation->RestartById(animationEndKey);
}

Routine RankUpAnimController::ClimbScrolling(Climb climb) {
    rankUpOSA->hideIndex1 = climb.newIndex;
    rankUpOSA->SetScores(climb.rows);
    // Puts the bottom of the old row at the bottom of the view, under the floating row.
    rankUpOSA->ScrollTo(climb.oldIndex, {.viewport = 1, .row = 1});
    co_await UnscaledSeconds(startDelay);

    NotifyOnStart();
    // The callback holds its own copy of the climb, because this routine ends while the scroll
    // still runs.
    rankUpOSA->SmoothScrollTo(0, scrollDuration, {.viewport = 0.5f, .row = 0.5f}, Ease::Linear,
                              {this, [this, climb](float progress) { OnScrolled(climb, progress); }});
    Tween::AnchorMoveY(myScore, HeightOf(climb.newIndex, maxVisibleRow), moveDuration);
    myScoreAnimation->RestartById(animationStartKey);
}

void RankUpAnimController::OnScrolled(const Climb& climb, float progress) {
    // From 40 to 10, half the scroll shows 25; at progress 1 the result is exactly the new rank.
    const int rank = RoundToInt(climb.newRank + (1.0 - progress) * (climb.oldRank - climb.newRank));
    // Several ranks passed within one update make a single step.
    if (rank != myScore->Score()->rank) {
        NotifyOnRankStep();
        ShowRank(rank);
    }
    if (progress >= 1) EndScroll();
}

void RankUpAnimController::ShowRank(int rank) {
    // Works on a copy, so myScoreData keeps the new rank however many ranks are shown on the way.
    myScore->SetData(CopyAtRank(*myScoreData, rank));
}

float RankUpAnimController::RowPitch() const {
    return rankUpOSA->DefaultRowSize() + rankUpOSA->Spacing();
}

void RankUpAnimController::NotifyOnStart() {
    PlayIfSet(startSfx);
    onStart();
}

void RankUpAnimController::NotifyOnRankStep() {
    PlayIfSet(rankStepSfx);
    onRankStep();
}

void RankUpAnimController::NotifyOnEnded() {
    PlayIfSet(endSfx);
    onEnded();
}

void RankUpAnimController::NotifyOnScaleIn() {
    PlayIfSet(scaleInVfx);
}

void RankUpAnimController::NotifyOnScaleOut() {
    PlayIfSet(scaleOutVfx);
}

void RankUpAnimController::EndScroll() {
    PlayIfSet(scrollEndSfx);
    myScoreAnimation->RestartById(animationEndKey);
}

} // namespace zelto
