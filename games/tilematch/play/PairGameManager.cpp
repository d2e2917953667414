/*
 * Runs a pair-matching level from entry to win: builds it from config, puts its tiles down segment
 * by segment, turns touches into selections and matches, and reports the result. StartEntry calls
 * InitGameLevel, then EnterNextSegment, StartSegment and Play, which sets inGame. From then on
 * OnUpdate watches the list items, which Match empties pair by pair, and once it is empty and no
 * match is in flight EndSegment moves to the next segment or to HandleLevelCompleted. Pending
 * steps live in entryTween, segmentTween, hintTween and superMatchTween, which must be killed
 * before tiles go back to the pool.
 */
#include "games/tilematch/play/PairGameManager.h"

#include <algorithm>
#include <cmath>

#include "app/features/dailyquests/DailyQuestService.h"
#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakGameTracking.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/modes/GameModeController.h"
#include "app/shell/player/TrackingHandler.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/GameEventBus.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/mode/StreakRun.h"
#include "games/tilematch/pile/PairItems.h"
#include "games/tilematch/play/FallenTiles.h"
#include "games/tilematch/play/PipePour.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/rewards/NewContent.h"
#include "games/tilematch/rules/LevelList.h"
#include "games/tilematch/rules/PairSegment.h"
#include "games/tilematch/rules/PairViews.h"
#include "games/tilematch/rules/Pile.h"
#include "games/tilematch/screens/PairInGameView.h"
#include "games/tilematch/shell/PairRemoteConfig.h"
#include "games/tilematch/tutorial/PairTutorial.h"

namespace Ziriz2 {

REGISTER_CLASS(GameManager);

namespace {

// Decibels.
constexpr float MusicUnderPlay = -10;

// A default-built config stands in while no instance is loaded, so callers use the reference
// without a null test.
const MatchGameConfig& Config() {
    static const MatchGameConfig fallback;
    const MatchGameConfig* config = MatchGameConfig::Ins();
    return config ? *config : fallback;
}

Match3::ShellServices& Shell() {
    return Match3::ShellServices::Ins();
}

// May be null, as there may be no broker or no view yet. Every caller tests the result, and
// delayed steps ask for it again instead of keeping an old one.
Ref<InGameView> View() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetInGameView() : Ref<InGameView>{};
}

// Keeps the order of the list, so an index that PairOf finds among the ids is also valid in the
// list. That holds only until the list next changes.
std::vector<int> IdsOf(const std::vector<Ref<ItemController>>& list) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const Ref<ItemController>& item : list) ids.push_back(item->Id);
    return ids;
}

} // namespace

void GameManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("mainCamera", mainCamera);
    f.Required("itemPool", itemPool);
    // The pool and the pipe are used without null tests from OnStart on, hence Required. The
    // camera, the effect and the bag are tested before use.
    f.Required("pipe", pipe);
    f.Optional("pipeEffect", pipeEffect);
    f.Optional("bag", bag);
    f.Optional("bagUpOffset", bagUpOffset);
    f.Optional("bagMoveDuration", bagMoveDuration);
    f.Optional("clickVibrate", clickVibrate);
    f.Optional("matchVibrate", matchVibrate);
    f.Optional("encourageInterval", encourageInterval);
    f.Optional("playOnStart", playOnStart);
    f.Action("OnPlayButtonClick", &GameManager::OnPlayButtonClick);
    f.Action("TimeUp", &GameManager::TimeUp);
    f.Action("AddBonusTime", &GameManager::AddBonusTime);
    f.Action("Hint", &GameManager::Hint);
    f.Action("ForceEndSegment", &GameManager::ForceEndSegment);
}

void GameManager::OnCreate() {
    items.clear();
}

void GameManager::OnStart() {
    // The remote level order and times, once the server's values are in; until then the records' own.
    if (zelto::FirebaseManager::IsRemoteConfigFetched()) {
        InitLevelRemoteConfig();
    } else {
        // The listener removes itself whatever the outcome, so a failed fetch leaves the records'
        // own order and times in force.
        zelto::FirebaseManager::onRemoteConfigFetchedCompleted.Add(this, [this](bool fetched) {
            if (fetched) InitLevelRemoteConfig();
            zelto::FirebaseManager::onRemoteConfigFetchedCompleted.Remove(this);
            Log::Info("RemoteConfigFetchedDone");
        });
    }
    // Rest positions are taken before anything moves: each pour uses the pipe's x and z from here,
    // and the bag returns to its own start. Both must be set before OnPlayButtonClick can begin a
    // level.
    pipeStart = pipe->Position();
    if (bag) bagStart = bag->LocalPosition();
    // A segment's tiles come onto the floor all at once; made for the largest segment now, the pool holds what any
    // level needs, however the levels grow.
    itemPool->FillTo(static_cast<std::size_t>(Config().MostTilesOfASegment()));
    pipe->SetActive(false);
    if (playOnStart && GameModeController::CurrentMode() != GameModeEnum::Match) OnPlayButtonClick();
}

void GameManager::OnDestroy() {
    // Covers an object destroyed before the fetch completes, whose callback would otherwise still
    // hold this.
    zelto::FirebaseManager::onRemoteConfigFetchedCompleted.Remove(this);
    OnSelectItem.Clear();
}

// Takes effect once. The parsed lists are only read by InitGameLevel, so a level already built
// keeps its setup and the next entry uses the new values.
void GameManager::InitLevelRemoteConfig() {
    if (remoteLevelsRead) return;
    remoteLevelsRead = true;
    const int records = static_cast<int>(Config().levelConfigs.size());
    timeSeqment = tilematch::ParseLevelTimes(RemoteConfigManager::LevelTimeSequence());
    levelSeqment = tilematch::ParseLevelSegment(RemoteConfigManager::LevelSequence(), records);
    LogInfo(fmt::format("Init level RemoteConfig done times: {}, levelSequences: {}", timeSeqment.size(),
                        levelSeqment.size()));
}

void GameManager::LogInfo(const std::string& message) const {
    Log::Info("[GamePlay]: {}", message);
}

// Match takes the last pair out of items at once but holds waitForAnim above zero until the pair
// lands. For a last pair, one update turns inGame into endGame, later updates wait while
// waitForAnim is 1, and when it drops to 0 a one second delay leads to EndSegment.
void GameManager::OnUpdate() {
    pourSound.Update();
    KeepPourInBasket();
    if (endGame && waitForAnim <= 0) {
        // Cleared before the delay starts, or every later frame would start another one and skip
        // segments.
        endGame = false;
        segmentTween = Tween::Delay(this, 1, [this] { EndSegment(); }).Unscaled();
    } else if (inGame) {
        if (items.empty()) {
            inGame = false;
            endGame = true;
            GameBroker::Notify("EndGame");
        }
        if (encourageTimer > 0) encourageTimer -= Time::Delta();
        playTime += Time::Delta();
    }
    // A pair made by a press leaves isMatch set, and TouchTile is told of it. Lifting the finger
    // frees the next touch.
    if (isMatch && !Input::PointerHeld()) isMatch = false;
}

void GameManager::KeepPourInBasket() {
    // A poured tile may slip through the floor, leaving its partner without a pair: it is dropped back in where the
    // pipe pours.
    constexpr float kPourHeight = 4;
    // Leaves alone placed tiles, tiles already flying to a match, and tiles whose body is missing
    // or kinematic, since none of those is falling freely.
    const auto loose = [](const ItemController& item) {
        const Ref<Rigidbody3D> body = item.Rigid();
        return item.randomMode && !item.IsMatching() && body && !body->IsKinematic();
    };
    // The drop point uses a fixed height, not the pipe's own, because the pipe is raised to 11
    // after the pour. With an upright pipe the tile comes back at 4 - 1.5 = 2.5, over the pipe's
    // starting x and z.
    tilematch::ReturnFallenTiles(
        items, loose,
        [this] {
            const Vec3 up = glm::normalize(pipe->Rotation() * Vec3(0, 1, 0));
            return Vec3(pipeStart.x, kPourHeight, pipeStart.z) - 1.5f * up;
        },
        "in from the pipe");
}

// Acts only during play with no popup up. Pause clears inGame, so a second call before Resume does
// nothing.
void GameManager::OnPause(bool paused) {
    if (paused && inGame && !Shell().AnyPopupVisible()) {
        Pause();
        Shell().ShowSettings(true);
    }
}

std::vector<int> GameManager::TilePool(bool daily) {
    // The saved pool, so that a resumed level draws the tiles it drew before; one that no longer fits the tiles is
    // drawn again and saved. Without a record, the scene keeps a shuffled one of its own.
    const MatchGameConfig& config = Config();
    std::vector<int> saved = Shell().Pool(daily);
    if (saved.size() == config.tileConfigs.size()) return saved;
    Shell().ShufflePoolObjects(daily);
    saved = Shell().Pool(daily);
    if (saved.size() == config.tileConfigs.size()) return saved;
    // Daily puzzles and normal levels keep separate fallback pools, at index 1 and 0. Each is
    // shuffled once and then reused while its size fits, so every segment of a level draws from
    // the same order.
    std::vector<int>& own = ownPools[daily ? 1 : 0];
    if (own.size() != config.tileConfigs.size()) {
        own = config.TileIds();
        Random::Rules().Shuffle(own);
    }
    return own;
}

void GameManager::OnPlayButtonClick() {
    // Further clicks are dropped until the sequence below completes, about 0.6 seconds later, so
    // one level is entered and one offer count added.
    if (isPendingClickPlayButton) return;
    isPendingClickPlayButton = true;
    Shell().SetDPMode(false);
    Tween::Sequence(this)
        .ThenWait(0.1f)
        .ThenCall(this,
                  [] {
                      Shell().HideAllPopups();
                      InGameView::Show();
                  })
        .ThenWait(0.5f)
        .ThenCall(this,
                  [] {
                      GameBroker::EnterLevel(false, false);
                      Shell().EnterGame();
                      // Counts from match level 10 upward.
                      if (UserProperty::MatchLevel() > 9) Shell().AddSpecialOfferCount();
                  })
        .OnComplete(this, [this] { isPendingClickPlayButton = false; });
}

// Gathers the player's place, lets SetUpPairLevel choose the level, and takes over its config and
// time. A false return comes before the floor is cleared or the score reset, and StartEntry then
// sends the player home.
bool GameManager::InitGameLevel(bool withBonusTime) {
    const MatchGameConfig& config = Config();
    PairLevelPlace place;
    // A saved level below 1 counts as level 1.
    place.matchLevel = std::max(1, UserProperty::MatchLevel());
    place.dpMode = Shell().DPMode();
    place.day = Shell().DPDay();
    place.dpLevel = Shell().DPLevel();
    std::vector<std::string> sequences;
    place.run = tilematch::CurrentStreakRun(GameModeEnum::Match, sequences);
    place.levelSeqment = levelSeqment;
    place.timeSeqment = timeSeqment;
    setup = SetUpPairLevel(config, place, Random::Rules());
    if (!setup) return false;
    levelConfig = setup->levelConfig;
    ::Feature::Streak::StreakGameSession::level = setup->isLevelConfig ? setup->streakLevel : 0;
    // Clearing comes only after a setup was found. It also stops any segment, hint or super match
    // step left from the previous level, which would otherwise act on the new tiles.
    ClearPlaySpace();
    time = setup->time;
    LogInfo(fmt::format("level time: {}", time));
    star = 0;
    bonusTime = withBonusTime;
    return true;
}

// Reports a restart or a start under the current mode. Both then take the same path through
// StartEntry.
void GameManager::EnterLevel(bool isRestart) {
    const std::string mode = Shell().DPMode() ? "daily_puzzle" : "normal";
    if (isRestart) {
        Shell().SendLevelRestart(mode, -1);
    } else {
        Shell().SendLevelStart(mode, -1);
    }
    StartEntry(isRestart);
}

// Resets what belongs to one entry, builds the level, and lets the streak animation's callback
// bring in the first segment. Counters are zeroed before InitGameLevel, and the finished flags
// before that callback, so nothing from the last level can end the new one.
void GameManager::StartEntry(bool isRestart) {
    levelActive = true;
    // A pending EndSegment from the previous level would otherwise advance segmentIdx in this one,
    // and a pending entry delay would start the tutorial a second time.
    entryTween.Kill();
    segmentTween.Kill();
    Shell().StopAllSounds();
    Shell().PlayEnterChallenge();
    Shell().CheckLife();
    useItemNum = actionNum = continueNum = 0;
    // The milestone's seconds are this level's own.
    playTime = 0;
    if (!InitGameLevel(bonusTime)) {
        // Nothing to build: the player goes home rather than into an empty level.
        levelActive = false;
        Shell().GoHome();
        return;
    }
    ::Feature::Streak::StreakGameTracking::SendStartMilestone(Shell().RecordMilestoneEntry());
    pipe->SetActive(false);
    // 11 is the raised height. Pouring lowers the pipe to 4 and lifts it back here afterwards.
    pipe->SetPosition({pipeStart.x, 11, pipeStart.z});
    endGame = false;
    hasHandledLevelCompleted = false;
    GameBroker::Notify("PreEnterLevel");
    // Nothing is spawned until the animation calls back. segmentIdx must be 0 before
    // EnterNextSegment, which uses it to pick the segment and to recognise the first one.
    Shell().DoShowStreakTierAnimation(Callback<>(this, [this] {
        if (const Ref<InGameView> view = View()) view->UpdateStreakValue();
        GameBroker::Notify("EnterLevel");
        segmentIdx = 0;
        EnterNextSegment();
        entryTween = Tween::Delay(this, 2, [] {
                         Shell().PlayInGameMusic();
                         if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins())
                             tutorial->StartTutorialIngame();
                     }).Scaled();
    }));
    (void)isRestart;
}

// Loads the tiles of segment segmentIdx and schedules its start. It does nothing without a level
// or past the last segment, and goes home if no tiles can be set up.
void GameManager::EnterNextSegment() {
    if (!levelConfig || segmentIdx >= SegmentCount()) return;
    segmentConfig = &levelConfig->segments[static_cast<size_t>(segmentIdx)];
    // A first count, so listeners to the notice below see zero progress against the new segment's
    // total. LoadAndInstOj replaces it with the number of tiles really made.
    segmentTiles = segmentConfig->GetTotalTile();
    segmentMatched = 0;
    GameBroker::Notify("EnterNextSegment");
    ResetCombo();
    SetMask(false);
    if (!LoadAndInstOj(*segmentConfig)) {
        Shell().GoHome();
        return;
    }
    curItemSelected = nullptr;
    const float wait =
        SegmentStartWait(segmentIdx == 0, Config().waitPlayDuration, RemoteConfigManager::IsCompleteNewUserTutorial(),
                         static_cast<float>(UserProperty::LoadingDuration()));
    // Held in segmentTween so that ClearPlaySpace can cancel a start that has not happened yet.
    segmentTween = Tween::Delay(this, wait, [this] { StartSegment(); }).Scaled();
}

// Two ways lead to Play. A random segment goes through the pipe, which calls Play when the pour is
// done; a placed one starts all its tiles now and calls Play after a delay worked out from the
// spawn durations and speed.
void GameManager::StartSegment() {
    // The garden's first segment plays under a quieter tune.
    if (segmentIdx == 0) Shell().DuckMusic(MusicUnderPlay, 0.5f);
    GameBroker::Notify("CameraAnimation");
    if (!segmentConfig) return;
    if (segmentConfig->isRandom) return PipeSpawnTile();
    for (const Ref<ItemController>& item : items) item->Play();
    const MatchGameConfig& config = Config();
    segmentTween = Tween::Delay(this,
                                PlacedPlayDelay(config.itemSpawnHorizontalDuration, config.itemSpawnVerticalDuration,
                                                config.itemSpawnSpeed),
                                [this] { Play(); })
                       .Scaled();
}

// Must run only once the tiles are in items: with inGame set, an empty list counts as a cleared
// segment. Restarting the timer keeps the first encouragement at least encourageInterval away.
void GameManager::Play() {
    inGame = true;
    encourageTimer = encourageInterval;
    GameBroker::Notify("PlayLevel");
}

// Draws the segment's tiles and adds one pooled object for each to items. It appends without
// clearing, so it relies on an empty list: either ClearPlaySpace ran or all the pairs were
// matched. On false, items is untouched.
bool GameManager::LoadAndInstOj(const BaseLevelSegmentConfig& segment) {
    const MatchGameConfig& config = Config();
    const bool daily = Shell().DPMode();
    const int level = std::max(1, UserProperty::MatchLevel());
    const std::optional<std::vector<PairTile>> tiles =
        SetUpSegment(config, segment, level, daily, TilePool(daily), Random::Rules());
    if (!tiles) return false;
    const Ref<GameManager> self = Get<GameManager>();
    const Vec3 scale = itemPool->TemplateScale();
    const Ref<Node> camera =
        mainCamera ? mainCamera : (Camera::Main() ? Ref<Node>(&Camera::Main()->GetNode()) : Ref<Node>{});
    for (const PairTile& tile : *tiles) {
        const Ref<ItemController> item = itemPool->GetItemObject();
        Node& node = item->GetNode();
        node.SetName(tile.name);
        if (segment.isRandom) {
            // Tiles to be poured wait 5 units above the camera, or above the origin without one,
            // until ReleaseFromPipe places them at the pipe.
            node.SetPosition((camera ? camera->Position() : Vec3(0)) + Vec3(0, 5, 0));
        } else {
            node.SetLocalPosition(tile.local);
        }
        // A pooled tile may come from earlier use, so its name, position, scale, id and sprite are
        // all set anew before it joins items.
        node.SetLocalScale(scale);
        item->gameManager = self;
        item->Id = tile.tile->tileID;
        item->ResetItem(segment.isRandom);
        item->SetSprite(tile.tile->sprite);
        items.push_back(item);
    }
    // Progress is measured against the tiles that exist, so matching every pair brings it to the
    // full count.
    segmentTiles = static_cast<int>(items.size());
    segmentMatched = 0;
    return true;
}

// Lowers the pipe, releases the tiles one by one in random order, then begins play while the pipe
// lifts away.
void GameManager::PipeSpawnTile() {
    const int n = static_cast<int>(items.size());
    // The pour grows with the tile count: 60 tiles take 60 * 0.02 + 0.5 = 1.7 seconds, and the
    // particles below last half a second longer, 2.2.
    const float pour = n * 0.02f + 0.5f;
    // A shuffled copy, shared with the release callback. Indexes into it stay valid even if items
    // shrinks, and it lives as long as the callback does.
    auto order = std::make_shared<std::vector<Ref<ItemController>>>(items);
    Random::Rules().Shuffle(*order);
    Vec3 bagTarget = bagStart;
    // The bag moves by bagUpOffset against its own up axis, so a tilted bag slides along its tilt.
    if (bag) bagTarget = bagStart - bagUpOffset * glm::normalize(bag->LocalRotation() * Vec3(0, 1, 0));
    pipe->SetActive(true);
    if (pipeEffect) {
        if (const Ref<Particles> particles = pipeEffect->Get<Particles>()) particles->settings.duration = pour + 0.5f;
    }
    segmentTween = tilematch::PourFromPipe(
        this,
        {.pipe = pipe,
         .effect = pipeEffect,
         .bag = bag,
         .bagTarget = bagTarget,
         .bagMoveDuration = bagMoveDuration,
         .seconds = pour,
         .count = n},
        Tween::MoveY(pipe, 4, 0.5f), pourSound, [] { return Shell().PlaySoundSfxReturn("MagicAppear"); },
        [this, order](int i) { ReleaseFromPipe((*order)[static_cast<size_t>(i)]); },
        [this] {
            Play();
            // The sound, the pipe and the bag are put away only after the half second lift, while
            // play has already begun.
            Tween::MoveY(pipe, 11, 0.5f).OnComplete(this, [this] {
                pourSound.Stop();
                pipe->SetActive(false);
                if (bag) bag->SetLocalPosition(bagStart);
            });
            if (pipeEffect) {
                if (const Ref<Particles> particles = pipeEffect->Get<Particles>()) particles->Stop();
            }
        });
}

void GameManager::ReleaseFromPipe(const Ref<ItemController>& item) {
    // By its turn a tile may have gone back to the pool or into a match, and then it must not be
    // moved.
    if (!item || !item->GetNode().IsActive() || item->IsMatching()) return;
    Node& node = item->GetNode();
    const Vec3 up = glm::normalize(pipe->Rotation() * Vec3(0, 1, 0));
    node.SetPosition(pipe->Position() - 1.5f * up);
    RandomStream& random = Random::Rules();
    // One random vector serves twice: first as the offset covered in half a second, then as the
    // velocity given to the body. With u = (0.5, -1, 0) the tile sinks 1 unit in 0.5 seconds and
    // is then pushed down at 1 unit per second.
    const Vec3 u(random.Range(-1.0f, 1.0f), -1, random.Range(-1.5f, 0.5f));
    Tween::Move(&node, node.Position() + u, 0.5f).Ease(Ease::Linear).OnComplete(item, [item, u] {
        item->Play();
        if (item->Rigid()) item->Rigid()->AddForce(u, ForceMode3D::VelocityChange);
    });
}

// The index is raised before the test. With three segments, leaving index 1 gives 2 and loads the
// last one; leaving index 2 gives 3 and completes the level.
void GameManager::EndSegment() {
    ++segmentIdx;
    if (segmentIdx < SegmentCount()) {
        LoadIngameBonusPopup();
    } else {
        HandleLevelCompleted();
    }
}

void GameManager::LoadIngameBonusPopup() {
    Shell().PlayCompleteSegment();
    EnterNextSegment();
}

// Rises when a matched pair lands, not when it is touched, because Match adds to segmentMatched
// after the flight.
float GameManager::SegmentProgress() const {
    return SegmentFraction(segmentMatched, segmentTiles);
}

// Reports and saves a win, then shows the result. The flag lets it run once per entry, so quests,
// tracking and the level number cannot be counted twice; StartEntry clears it.
void GameManager::HandleLevelCompleted() {
    if (hasHandledLevelCompleted) return;
    hasHandledLevelCompleted = true;
    using ::Feature::DailyQuest::DailyQuestService;
    using ::Feature::Streak::StreakGameSession;
    const int selectedMode = StreakGameSession::selectedMode;
    DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::Match, selectedMode, 1);
    // The rung this win takes is the ladder's last.
    const ::Feature::Streak::StreakConfig* streak = ::Feature::Streak::StreakConfig::Ins();
    // The streak does not yet include this win, hence the + 1: with five prizes, a current streak
    // of 4 makes the ladder full.
    if (streak && streak->GetPrizes(GameModeEnum::Match, selectedMode).size() ==
                      static_cast<size_t>(StreakGameSession::currentStreak + 1)) {
        DailyQuestService::RecordFullStreak(GameModeEnum::Match, selectedMode, 1);
    }
    ::Feature::Streak::StreakGameTracking::SendEndMilestone(
        Shell().GetMilestoneEntryCount(), useItemNum, static_cast<int>(playTime), actionNum, continueNum, "", true);
    Shell().SendLevelEnd(-1, true, "");
    // Daily puzzles leave the match level as it is. For a normal win everything after this reads
    // the next level: winning level 10 stores 11, which passes the test for above 10 in
    // ShowCompleteLevel.
    if (!Shell().DPMode()) {
        UserProperty::MatchLevel.Set(std::max(1, UserProperty::MatchLevel()) + 1);
        // The level won is written at once: a run killed in the next level resumes there.
        UserProperty::Save();
    }
    if (const Ref<UserSaveData> user = UserSaveData::Ins()) user->IncrementGameCount();
    Shell().AddGameCount();
    Shell().AddLevelCompleted(UserProperty::MatchLevel(), star);
    ShowCompleteLevel(true, true, false, false);
}

// Plays the win logo and continues in done, or runs done at once when there is no view, so the
// flow to the next level does not depend on the screen.
void GameManager::ShowCompleteLevel(bool, bool, bool, bool) {
    ResetCombo();
    Shell().SetCachedCompleteStreak();
    const Ref<InGameView> view = View();
    const auto done = [this] {
        Shell().PlayOneShot("win_popup");
        Shell().SendShowPopup("level_complete");
        UserProperty::ProgressLevel.Set(UserProperty::ProgressLevel() + 1);
        // Reached by one route per win: directly, or from the pack popup's callback when
        // ShowPackOpened returns true. Running it by both would enter the next level twice.
        const auto streakFlow = [this] { Shell().DoStreakFlow(Callback<>(this, [this] { EnterNextLevel(); })); };
        // A pack that comes into play with the next level is shown first; its claim goes on with the run.
        if (Shell().DPMode() || !NewContentPopup::ShowPackOpened(Callback<>(this, streakFlow))) streakFlow();
        if (UserProperty::MatchLevel() > 10) Shell().AddUserContProgress();
        // The losses toward a skip count again from the next level.
        UIRewardAdsSkipLevel::RestartCurrentLevelFailed();
    };
    if (view) {
        view->PlayWinLogo(Callback<>(this, done));
    } else {
        done();
    }
}

// Last step of the win flow. The old tiles are cleared before the broker is asked to enter a level
// again.
void GameManager::EnterNextLevel() {
    FadeLoadingController::ToggleConfettiRain(false);
    Shell().SendButtonClick("continue");
    Shell().UpdateUserData(false, 0);
    ClearPlaySpace();
    GameBroker::EnterLevel(false, false);
    Shell().EnterGame();
}

// Stops play but leaves the tiles and levelActive alone, so AddBonusTime can go on with the same
// floor. ResetCombo also ends a running super match, which would otherwise keep matching after the
// time is out.
void GameManager::TimeUp() {
    inGame = false;
    ResetCombo();
    Shell().ShowTimeUp();
    Shell().SendLevelEnd(-1, false, "out_of_time");
}

// Reopens play after TimeUp. The time value is not changed here; the notice is what tells
// listeners about the bonus.
void GameManager::AddBonusTime() {
    continueFromLose = true;
    GameBroker::Notify("Add Bonus Time");
    inGame = true;
}

// Reports the loss with its cause and marks the level inactive. Tiles and pending steps stay as
// they are; LeaveLevel clears those.
void GameManager::HandleQuitGame(const std::string& loseCause) {
    TrackingHandler::SendLevelEnd();
    ::Feature::Streak::StreakGameTracking::SendEndMilestone(Shell().GetMilestoneEntryCount(), useItemNum,
                                                            static_cast<int>(playTime), actionNum, continueNum,
                                                            loseCause, false);
    levelActive = false;
    LogInfo("quit");
}

// entryTween is killed separately because ClearPlaySpace does not cover it, and its late step
// would start the music and the tutorial after the player has left.
void GameManager::LeaveLevel() {
    inGame = false;
    levelActive = false;
    entryTween.Kill();
    ClearPlaySpace();
}

// With inGame down, OnUpdate stops the play time, the encouragement timer and the check for an
// empty floor. Tiles and the current selection stay.
void GameManager::Pause() {
    inGame = false;
    GameBroker::Notify("Pause");
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins())
        tutorial->PauseTutorial();
}

void GameManager::Resume() {
    GameBroker::Notify("Resume");
    inGame = true;
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins())
        tutorial->RemuseTutorial();
}

// Empties the floor and cancels whatever would still act on it. Tweens go first, since their
// callbacks use the tiles; ResetCombo covers the super match.
void GameManager::ClearPlaySpace() {
    segmentTween.Kill();
    hintTween.Kill();
    // Hint refuses to start while hintTween is set, so the handle is emptied as well as killed.
    hintTween = {};
    itemPool->DeactiveAllItem();
    items.clear();
    curItemSelected = nullptr;
    ResetCombo();
    SetMask(false);
}

// Keeps the flag, the shell's mask and the view's interaction mask in step. Going round it would
// leave them disagreeing about whether touches are blocked.
void GameManager::SetMask(bool on) {
    maskUp = on;
    Shell().SetMask(on);
    if (const Ref<InGameView> view = View()) view->SetInteractMask(on);
}

void GameManager::Unselect() {
    if (curItemSelected) curItemSelected->UnselectItem();
    curItemSelected = nullptr;
}

// Without a camera the world point is returned unchanged, so callers still get a value.
Vec3 GameManager::ScreenPoint(Vec3 world) const {
    const Ref<Camera> camera = mainCamera ? mainCamera->Get<Camera>() : Camera::Main();
    return camera ? camera->WorldToScreen(world) : world;
}

// The choice is made by TouchTile from plain values, and this method carries it out. The selected
// tile is passed as 0 and any other as 1, so with tile id 7 selected, {1, 7} means a different
// tile with the same id, while {0, 7} means the same tile touched again.
void GameManager::SelectItem(const Ref<ItemController>& item, bool isHold) {
    std::optional<TouchedTile> selected;
    if (curItemSelected) selected = TouchedTile{0, curItemSelected->Id};
    std::optional<TouchedTile> touched;
    if (item) touched = TouchedTile{item == curItemSelected ? 0 : 1, item->Id};
    const Touch touch = TouchTile(isMatch, selected, touched, isHold);
    if (touch.result == TouchResult::Ignored) return;
    if (touch.newTile) {
        GameBroker::Notify(clickVibrate);
        if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins())
            tutorial->OnTutorialMatchClick();
    }
    // Raised before the switch below, so listeners run while curItemSelected still holds the
    // earlier selection.
    if (touch.raisesSelect) OnSelectItem(item);
    if (!touch.sound.empty()) Shell().PlayOneShot(std::string(touch.sound));
    switch (touch.result) {
        case TouchResult::Selected:
            // Touching the tile already selected must not lower it just before it is selected
            // again.
            if (curItemSelected && curItemSelected != item) curItemSelected->UnselectItem();
            curItemSelected = item;
            item->SelectItem();
            break;
        case TouchResult::Released:
            curItemSelected = nullptr;
            item->UnselectItem();
            break;
        case TouchResult::Matched:
            Match(curItemSelected, item, true);
            break;
        case TouchResult::Wrong:
            if (curItemSelected) curItemSelected->UnselectItem();
            // After a mismatch the newly touched tile becomes the selection, so the player can go
            // on from it; the combo is lost.
            curItemSelected = item;
            ResetCombo();
            item->SelectItem();
            break;
        case TouchResult::Cleared:
            Unselect();
            break;
        case TouchResult::Ignored:
            break;
    }
}

// Takes both tiles out of play at once and leaves sound, progress and combo for when they meet.
// Touches, hints and super matches all end here. An empty tile or the same tile twice is ignored,
// which keeps items and waitForAnim in balance.
void GameManager::Match(Ref<ItemController> item1, Ref<ItemController> item2, bool addComboPoint) {
    if (!item1 || !item2 || item1 == item2) return;
    // Only a pair made by a press holds the touches until the finger lifts.
    if (Input::PointerHeld()) isMatch = true;
    // Raised as the tiles leave items, so that a last pair cannot end the segment before its
    // flight is over.
    ++waitForAnim;
    // Hint and SuperMatchStep draw from items, so removing the pair now keeps them from picking a
    // tile in flight.
    std::erase(items, item1);
    std::erase(items, item2);
    const Vec3 world = MatchPoint(item1->GetNode().Position(), item2->GetNode().Position());
    // The side that the first tile reports is handed to the second, so the two agree on how they
    // meet.
    const MatchSide side = item1->Match(world, MatchSide::None);
    item2->Match(world, side);
    const Vec3 screen = ScreenPoint(world + Vec3(0, 0, -0.5f));
    curItemSelected = nullptr;
    // Comes after the removal, so only tiles still on the floor are weighed for a nudge.
    CheckTileOver();
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) tutorial->OnNextStep();
    // Copied now, because the tile may be back in the pool by the time the delayed step draws it.
    const Sprite face = item1->GetSprite();
    Tween::Delay(this, Config().itemMatchMoveDuration, [this, screen, world, face, addComboPoint] {
        Shell().PlayOneShot("match3");
        GameBroker::Notify(matchVibrate);
        // Two tiles per pair, counted before the notice so that listeners read the new progress.
        segmentMatched += 2;
        GameBroker::Notify("Match");
        GameEventController::OnTileMatchingStart(screen, face);
        const Ref<InGameView> view = View();
        const Vec3 target = view ? view->SegmentNodePoint() : screen;
        GameEventController::OnTileMatchingMove(screen, target, face, [] {
            if (const Ref<InGameView> v = View()) v->UpdateSegmentProgress();
        });
        GameEventController::OnTileMatchingEnd(world);
        --waitForAnim;
        if (encourageTimer <= 0) {
            encourageTimer = encourageInterval;
            Shell().PlayEncourage();
        }
        // False for super match pairs, which therefore do not fill the combo again.
        if (addComboPoint) AddComboPoint(Config().comboPointPerMatch);
    }).Scaled();
}

void GameManager::CheckTileOver() {
    if (!segmentConfig) return;
    std::vector<TileLie> lies;
    lies.reserve(items.size());
    for (const Ref<ItemController>& item : items) {
        const Node& node = item->GetNode();
        lies.push_back({node.Position(), glm::normalize(node.Rotation() * Vec3(0, 1, 0))});
    }
    // Tiles are judged by position and up direction alone. The indexes returned refer to lies,
    // which was filled in the order of items.
    for (const size_t i : TilesToNudge(lies, segmentConfig->isRandom)) items[i]->MoveOver();
}

float GameManager::ComboPercent() const {
    // The small floor keeps the division valid when the configured maximum is 0.
    return combo.Percent(std::max(Config().comboMaxPoint, 1e-6f));
}

// Points are ignored during a super match. Filling the bar starts one at once, and the view then
// shows a full bar over the super match time instead of the current share.
void GameManager::AddComboPoint(float value) {
    const float maxPoint = Config().comboMaxPoint;
    if (combo.doingSuperMatch) return;
    const bool full = combo.Add(value, Time::Now(), maxPoint);
    const Ref<InGameView> view = View();
    if (full && CheckSuperMatch()) {
        if (view) view->DoComboEffect(1, 1, Config().superMatchTime, 1);
    } else if (view) {
        view->DoComboEffect(ComboPercent(), 1, -1, 1);
    }
}

// More than a test: true means the super match has already been started.
bool GameManager::CheckSuperMatch() {
    if (combo.progress < Config().comboMaxPoint) return false;
    SuperMatch();
    return true;
}

void GameManager::ResetCombo() {
    // A super match stopped here takes its mask down with it, or the tiles stay deaf after a continue.
    const bool stoppedSuperMatch = combo.Reset();
    // Stops the next automatic match, which would otherwise still be waiting.
    superMatchTween.Kill();
    superMatchTween = {};
    // The mask comes down only if a super match had raised it. A hint raises the same mask and
    // must keep it when the combo is reset for another reason.
    if (stoppedSuperMatch) SetMask(false);
    if (const Ref<InGameView> view = View()) view->ResetComboEffect();
}

// Blocks touches, plays a one second intro in two halves, then matches pairs by itself through
// SuperMatchStep. The flag is set first because AddComboPoint, Hint and the steps all go by it.
void GameManager::SuperMatch() {
    const MatchGameConfig& config = Config();
    combo.doingSuperMatch = true;
    Unselect();
    Shell().PlaySuperMatch();
    const Ref<InGameView> view = View();
    if (view) view->PlaySuperMatchIn();
    const float interval = SuperMatchInterval(config.superMatchTime, config.superMatchPairCount);
    // The number of pairs is fixed here from the tiles present now; SuperMatchStep still stops
    // early if the floor empties.
    const int pairs = SuperMatchPairs(config.superMatchPairCount, static_cast<int>(items.size()));
    SetMask(true);
    superMatchTween = Tween::Sequence(this)
                          .ThenWait(0.5f)
                          .ThenCall(this,
                                    [] {
                                        if (const Ref<InGameView> v = View()) v->PlaySuperMatchOut();
                                    })
                          .ThenWait(0.5f)
                          .ThenCall(this, [this, pairs, interval] { SuperMatchStep(0, pairs, interval); });
}

// Matches one random pair and schedules the next step. The ids are gathered anew each time because
// Match shortens items. A skipped draw still uses up its step, so fewer pairs than planned may be
// matched.
void GameManager::SuperMatchStep(int index, int pairs, float interval) {
    if (!combo.doingSuperMatch) return;
    if (index >= pairs || items.empty()) return EndSuperMatch();
    const std::vector<int> ids = IdsOf(items);
    const size_t pick = static_cast<size_t>(Random::Rules().Range(0, static_cast<int>(ids.size())));
    // A drawn tile without a partner is skipped.
    if (const auto pair = PairOf(ids, pick)) Match(items[pair->first], items[pair->second], false);
    // No wait follows the last step: with three pairs, steps run at 0, 1 and 2 intervals and the
    // mask drops right after the third.
    if (index + 1 >= pairs) return EndSuperMatch();
    superMatchTween = Tween::Delay(this, interval, [this, index, pairs, interval] {
                          SuperMatchStep(index + 1, pairs, interval);
                      }).Scaled();
}

// The normal end. Clearing progress makes the player fill the bar from zero before another super
// match.
void GameManager::EndSuperMatch() {
    combo.doingSuperMatch = false;
    combo.progress = 0;
    superMatchTween = {};
    if (const Ref<InGameView> view = View()) view->ResetComboEffect();
    SetMask(false);
}

// Returns true only if a hint was started, so a caller can tell when nothing happened. It refuses
// on an empty floor, during a super match or while another hint runs.
bool GameManager::Hint() {
    if (items.empty() || combo.doingSuperMatch || hintTween) return false;
    const std::vector<int> ids = IdsOf(items);
    const size_t pick = static_cast<size_t>(Random::Rules().Range(0, static_cast<int>(ids.size())));
    const auto pair = PairOf(ids, pick);
    // A drawn tile without a partner shows nothing.
    if (!pair) return false;
    if (curItemSelected) curItemSelected->UnselectItem();
    // Touches stay blocked until the sequence ends, so the player cannot take either tile while
    // the lightning plays.
    SetMask(true);
    const MatchGameConfig& config = Config();
    const Ref<ItemController> first = items[pair->first];
    const Ref<ItemController> second = items[pair->second];
    GameEventController::OnHint(ScreenPoint(first->GetNode().Position()), config.lightningDuration,
                                config.lightningWaitDuration);
    GameEventController::OnHint(ScreenPoint(second->GetNode().Position()), config.lightningDuration,
                                config.lightningWaitDuration);
    // Both tiles light up after lightningDuration, and are matched for the player once
    // lightningWaitDuration has passed too.
    hintTween =
        Tween::Sequence(this)
            .ThenWait(config.lightningDuration)
            .ThenCall(this,
                      [first, second] {
                          first->SelectItem();
                          second->SelectItem();
                      })
            .ThenWait(config.lightningWaitDuration)
            .ThenCall(this, [this, first, second] {
                // The handle and the mask are released before the check, so a hint that finds a
                // tile gone still leaves the game playable.
                hintTween = {};
                SetMask(false);
                if (std::ranges::find(items, first) == items.end() || std::ranges::find(items, second) == items.end()) {
                    return;
                }
                // A hinted pair earns combo points like one the player found.
                Match(first, second, true);
            });
    return true;
}

void GameManager::ForceEndSegment() {
    // An empty floor with no flight under way ends the segment as won. Clearing kills the segment's pending step (its
    // start, the pour, or the pause before the next segment), so the floor is watched again at once, or nothing would
    // ever bring the next segment.
    const bool pending = segmentTween.IsActive();
    ClearPlaySpace();
    waitForAnim = 0;
    // With no step pending there is nothing to restart: if play was running, inGame is still set
    // and OnUpdate sees the empty floor by itself.
    if (!pending || !levelActive || hasHandledLevelCompleted) return;
    // Undoes a pour cut off halfway, whose own closing steps will not run: sound off, pipe raised
    // and hidden, particles stopped, bag back at its start.
    pourSound.Stop();
    if (pipe && pipe->IsActiveSelf()) {
        pipe->SetPosition({pipe->Position().x, 11, pipe->Position().z});
        pipe->SetActive(false);
    }
    if (pipeEffect) {
        if (const Ref<Particles> particles = pipeEffect->Get<Particles>()) particles->Stop();
    }
    if (bag) bag->SetLocalPosition(bagStart);
    endGame = false;
    // With items empty, the next update turns this into endGame, and EndSegment follows after its
    // usual one second delay.
    inGame = true;
}

} // namespace Ziriz2
