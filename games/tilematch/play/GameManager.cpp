/*
 * Runs a level of the triple mode from entry to win, loss or quit. An entry routine sets the level
 * up, waits for the intro, fills `items` from the pool and pours them, after which the pile is
 * live. A chosen object goes through AddBox into `itemBox` but stays in `items` until its triple
 * leaves, so an empty `items` means both pile and tray are done. Triples are removed from the
 * lists at once while their merge still plays, and `waitForAnim` counts those merges so that the
 * win is concluded after the last one. The flags isInGame, isGamePausing, isGameStarted and
 * isEndGame decide which calls have an effect, and HandleStartGame must run before a level can be
 * played or won.
 */
#include "games/tilematch/play/GameManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/features/dailyquests/DailyQuestService.h"
#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/features/streak/StreakGameTracking.h"
#include "app/shell/loading/FadeLoadingController.h"
#include "app/shell/player/TrackingHandler.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/async/Waits.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Time.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/effects/MatchAnimation.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/GameEventController.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/mode/StreakRun.h"
#include "games/tilematch/pile/GameItemClick.h"
#include "games/tilematch/pile/ItemController.h"
#include "games/tilematch/pile/Tray.h"
#include "games/tilematch/play/FallenTiles.h"
#include "games/tilematch/play/PipePour.h"
#include "games/tilematch/popups/SkipLevelAds.h"
#include "games/tilematch/rules/LevelList.h"
#include "games/tilematch/rules/Pile.h"
#include "games/tilematch/rules/Tray.h"
#include "games/tilematch/screens/InGameView.h"
#include "games/tilematch/tutorial/TutorialController.h"

namespace Match3 {

REGISTER_CLASS(GameManager);

namespace {

// With no config instance, callers get a default-built one that lives for the whole run, so the
// reference can be used without a null test.
const Match3GameConfig& Config() {
    static const Match3GameConfig fallback;
    const Match3GameConfig* config = Match3GameConfig::Ins();
    return config ? *config : fallback;
}

ShellServices& Shell() {
    return ShellServices::Ins();
}

// The node's own Y axis turned into world space; normalized so that callers can multiply it by a
// plain distance.
Vec3 UpOf(const Node& node) {
    return glm::normalize(node.Rotation() * Vec3(0, 1, 0));
}

// Dereferences each entry, so the list must hold no null; MatchItem drops the empty references
// before it calls this.
std::vector<Ref<Node>> NodesOf(const std::vector<Ref<ItemController>>& list) {
    std::vector<Ref<Node>> nodes;
    for (const Ref<ItemController>& item : list) nodes.push_back(&item->GetNode());
    return nodes;
}

// Matches anywhere in the name, so a lesson name with text before or after the key still counts.
bool IsTileTutorialName(std::string_view name) {
    return name.find(TutorialDefine::kMatchingMahjong) != std::string_view::npos ||
           name.find(TutorialDefine::kFlipMahjong) != std::string_view::npos;
}

} // namespace

void GameManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("matchPartical", matchPartical);
    f.Optional("particleContainer", particleContainer);
    f.Required("itemPool", itemPool);
    f.Optional("glowPool", glowPool);
    f.Optional("mainCamera", mainCamera);
    f.Required("basketContainer", basketContainer);
    f.Required("boxContainer", boxContainer);
    f.Optional("boxPoint", boxPoint);
    f.Required("pipe", pipe);
    f.Optional("pipeParticle", pipeParticle);
    f.Optional("bag", bag);
    f.Optional("bagUpOffset", bagUpOffset);
    f.Optional("bagMoveDuration", bagMoveDuration);
    f.Optional("lsTutorial1Points", lsTutorial1Points);
    f.Required("itemContainer", itemContainer);
    f.Required("gameItemClick", gameItemClick);
    f.Action("OnPlayButtonClick", &GameManager::OnPlayButtonClick);
    f.Action("ForceWinGame", &GameManager::ForceWinGame);
    f.Action("TimeUp", &GameManager::TimeUp);
    f.Action("CleanBox", &GameManager::CleanBox);
    f.Action("AddBonusTime", &GameManager::AddBonusTime);
}

// `box` has to be found here, since the entry routine, AddBox and CheckHint use it without a test.
void GameManager::OnCreate() {
    matchAnimation = Get<MatchAnimation>();
    box = boxContainer->Get<BoxManager>();
    if (gameItemClick) gameItemClick->gameManager = Get<GameManager>();
}

void GameManager::OnStart() {
    if (boxPoint) {
        // Only the depth comes from `boxPoint`; x and y of the tray stay as the scene placed them.
        Vec3 at = boxContainer->Position();
        at.z = boxPoint->Position().z;
        boxContainer->SetPosition(at);
    }
    itemBox.clear();
    items.clear();
    const int records = static_cast<int>(Config().levelConfigs.size());
    // Straight from the service, as the last fetch left them, whatever the mode's remote switch says.
    timeSeqment = tilematch::ParseLevelTimes(zelto::RemoteConfig::GetString("level_time", ""));
    levelSeqment = tilematch::ParseLevelSegment(zelto::RemoteConfig::GetString("level_segment", ""), records);
    // The rest places are read once, before a pour moves either part. Reading them again at a
    // later entry could take a place in the middle of a move as the start.
    pipeStart = pipe->LocalPosition();
    if (bag) bagStart = bag->LocalPosition();
    // A level takes all its objects at once and lights a glow on each in its flat wave; made for the largest level
    // now, both pools hold what any level needs, however the levels grow.
    const auto most = static_cast<std::size_t>(Config().MostObjectsOfALevel());
    itemPool->FillTo(most);
    if (glowPool) glowPool->FillTo(most);
}

// The pour's sound and the spill check run even while the level is paused or still pouring; the
// play clock and the encouragement timer advance only in live play.
void GameManager::OnUpdate() {
    pourSound.Update();
    KeepPileInBasket();
    if (!isInGame) return;
    if (encourageTimer > 0) encourageTimer -= Time::Delta();
    counters.playTime += Time::Delta();
}

void GameManager::KeepPileInBasket() {
    // A tall pile may spill an object over a wall: it is dropped back onto the pile.
    if (!itemContainer) return;
    // The `inBox` test is needed because tray objects are still listed in `items`, and one of them
    // must not be thrown back onto the pile. The random place comes in the frame of
    // `itemContainer`, so it is turned into world space.
    tilematch::ReturnFallenTiles(
        items, [](const ItemController& item) { return !item.inBox && item.IsPhysical(); },
        [this] { return itemContainer->LocalToWorld(GetRandomItemPosition(true)); }, "onto the pile");
}

// Going to the background pauses a live level, and coming back opens the settings over it, from
// which the player resumes. With a popup already visible neither happens, so that popup keeps
// control of the pause.
void GameManager::OnPause(bool paused) {
    if (Shell().AnyPopupVisible()) return;
    if (paused) {
        if (isGameStarted && !isGamePausing && isInGame) {
            Pause();
            LogInfo("application pause");
        }
    } else if (isGamePausing && isGameStarted && !isEndGame) {
        // A level given up or ended while it stood paused has no play to come back to: its settings would sit under
        // the run's ladder and hold up every popup queued after them.
        Shell().ShowSettings(true);
    }
}

void GameManager::LogInfo(const std::string& message) const {
    Log::Info("[gameplay] {}", message);
}

void GameManager::LogTimed(const std::string& message) const {
    Log::Info("[{}] {}", Calendar::Now().Format("HH:mm:ss"), message);
}

void GameManager::OnPlayButtonClick() {
    // The press holds the entry gate at once, so that a second press in the next 0.2 s pours nothing. The gate
    // outlives the scene, so what opens it again belongs to the app.
    if (!GameBroker::isPendingEnterLevel.Request()) return;
    // Must be cleared before the entry, because InitGameLevel and the tracking mode read it to
    // choose between a daily puzzle and a normal level.
    Shell().SetDPMode(false);
    Tween::Sequence(App)
        .ThenWait(0.1f)
        .ThenCall(App,
                  [] {
                      Shell().HideAllPopups();
                      InGameView::Show();
                  })
        .ThenWait(0.1f)
        .ThenCall(App, [] {
            // The gate is opened just before the entry because EnterLevel requests it again for
            // itself. If it were still held, that request would fail and this manager would not
            // own the gate it later has to release.
            GameBroker::isPendingEnterLevel.Started();
            GameBroker::EnterLevel(false, true);
            Shell().EnterGame();
            // Counts from level 10 on.
            if (UserProperty::Match3Level() > 9) Shell().AddSpecialOfferCount();
        });
}

void GameManager::EnterLevel(bool isRestart) {
    // The gate stays shut until this entry has poured, so a second request meanwhile is dropped.
    holdsEntryGate = GameBroker::isPendingEnterLevel.Request() || holdsEntryGate;
    // The former routine is stopped before a new one starts, or two of them would fill the same
    // lists.
    entry.Stop();
    entry = StartRoutine(this, HandleEnterLevel(isRestart));
}

void GameManager::ReleaseEntryGate() {
    // Ownership is cleared as it is read, so calling this again, as OnDestroy does after a normal
    // entry, does not open a gate that someone else has taken since.
    if (std::exchange(holdsEntryGate, false)) GameBroker::isPendingEnterLevel.Started();
}

void GameManager::OnDestroy() {
    // A scene left in the middle of an entry lets the next one in.
    ReleaseEntryGate();
}

void GameManager::ResetTrackingValues() {
    counters.Reset();
}

// Collects what the choice of a level depends on and lets SetUpLevel pick the record and tiles. On
// failure it returns before the play space is cleared or the time and star are reset, and the
// caller must not go on to build objects.
bool GameManager::InitGameLevel(bool withBonusTime) {
    const Match3GameConfig& config = Config();
    LevelPlace place;
    // A stored level below 1 is treated as level 1.
    place.match3Level = std::max(1, UserProperty::Match3Level());
    place.dpMode = Shell().DPMode();
    place.day = Shell().DPDay();
    place.dpLevel = Shell().DPLevel();
    std::vector<std::string> sequences;
    place.run = tilematch::CurrentStreakRun(GameModeEnum::Match3, sequences);
    place.levelSeqment = levelSeqment;
    place.timeSeqment = timeSeqment;
    place.pool = Shell().Pool(false);
    place.dpPool = Shell().Pool(true);
    // The setup, the pour order and the objects' turns draw from the same random stream, so an
    // added or removed draw changes the results that follow it.
    setup = SetUpLevel(config, place, Random::Rules());
    if (!setup) return false;
    levelConfig = setup->levelConfig;
    ::Feature::Streak::StreakGameSession::level = setup->isLevelConfig ? setup->streakLevel : 0;
    ClearPlaySpace();
    time = setup->time;
    star = 0;
    bonusTime = withBonusTime;
    return true;
}

// The order matters: the record is chosen before the intro, the objects are made after it, and
// only then does the gate open. The routine can be stopped at any of its waits by a new call of
// EnterLevel.
Routine GameManager::HandleEnterLevel(bool isRestart) {
    Shell().StopAllSounds();
    Shell().PlayEnterChallenge();
    const std::string mode = Shell().DPMode() ? "daily_puzzle" : "normal";
    if (isRestart) {
        Shell().SendLevelRestart(mode, -1);
    } else {
        Shell().SendLevelStart(mode, -1);
    }
    ResetTrackingValues();
    winReported = false;
    // A level given up from its settings ended paused; the next one starts unpaused, or its gear and back would wait
    // for a resume that never comes.
    isGamePausing = false;
    // The flag is passed in and stored back, so an entry leaves `bonusTime` as it was.
    if (!InitGameLevel(bonusTime)) {
        // Nothing to build: the player goes home rather than into an empty level.
        ReleaseEntryGate();
        Shell().GoHome();
        co_return;
    }
    ::Feature::Streak::StreakGameTracking::SendStartMilestone(Shell().RecordMilestoneEntry());
    GameBroker::Notify("CameraAnimation");
    box->Init();
    // The pipe is hidden and parked at depth 16 before each level. PipeSpawnTile slides it in to
    // 9.5 and back out to 16, so an entry that cut a pour short still starts from the same place.
    pipe->SetActive(false);
    pipe->SetLocalPosition({pipeStart.x, pipeStart.y, 16});
    pipe->SetLocalScale({6, 12, 5});
    pipe->SetLocalEulerAngles({30, 0, 0});
    GameBroker::Notify("PreEnterLevel");
    // The flag is shared because the routine may be stopped while the intro's callback is still to
    // come; a local of the routine would then be gone.
    const auto introDone = std::make_shared<bool>(false);
    Shell().DoShowStreakTierAnimation(Callback<>(this, [introDone] {
        *introDone = true;
        if (const Ref<GameBroker> broker = GameBroker::Ins()) {
            if (const Ref<InGameView> view = broker->GetInGameView()) view->UpdateStreakValue();
        }
    }));
    co_await Until([introDone] { return *introDone; });
    GameBroker::Notify("EnterLevel");
    bool tutorialLayout = false;
    bool flip = false;
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) {
        if (const zelto::TutorialDetail* detail = tutorial->GetTutorialDetailByLevel(UserProperty::Match3Level())) {
            // The fixed layout is for a lesson not yet played whose name holds one of the two
            // keys. Any other level, lesson or not, is poured from the pipe.
            tutorialLayout = !tutorial->IsTutorialPlayed(*detail) && IsTileTutorialName(detail->name);
            flip = tutorialLayout && detail->name.find(TutorialDefine::kFlipMahjong) != std::string::npos;
        }
    }
    LoadAndInstOj(tutorialLayout);
    if (flip) {
        // Has to follow LoadAndInstOj, which sets each object's turn and would overwrite this half
        // turn.
        for (const Ref<ItemController>& item : items) item->GetNode().SetLocalEulerAngles({0, 0, -180});
    }
    // The gate opens once the objects exist, before the wait and the pour. An entry requested from
    // here on is accepted and stops this routine.
    ReleaseEntryGate();
    co_await Seconds(Config().waitPlayDuration);
    if (!tutorialLayout) {
        PipeSpawnTile();
    } else {
        // The lesson's objects already stand at their places, so all start together and play
        // begins at once. Poured objects are started one by one in ReleaseFromPipe, and Play
        // follows when the pour ends.
        for (const Ref<ItemController>& item : items) item->Play();
        Play();
    }
    // The second is counted from the start of the pour, since PipeSpawnTile returns without
    // waiting for it.
    co_await Seconds(1);
    Shell().PlayInGameMusic();
}

// Pairs each level detail with the tile at the same index and takes `amount` objects for it; a
// detail without a tile, or a tile without a detail, is skipped. With amounts 3 and 6 and two
// tiles, nine objects are made, the first three with the id of the first tile.
void GameManager::LoadAndInstOj(bool isMahjongTutorial) {
    const Match3GameConfig& config = Config();
    const std::vector<LevelDetail>& details = levelConfig->levelDetails;
    // Counts the lesson points used across all details, not per detail. When the points run out,
    // the remaining objects are placed at the pipe.
    size_t k = 0;
    const Ref<GameManager> self = Get<GameManager>();
    for (size_t d = 0; d < details.size() && d < setup->tiles.size(); ++d) {
        const TileConfig& tile = *setup->tiles[d];
        // Keeps the part after the last slash, so "a/b/leaf" gives "leaf". Without a slash, rfind
        // returns npos and adding 1 wraps to 0, which keeps the whole name.
        const std::string picture = std::string(tile.sprite.Name().substr(tile.sprite.Name().rfind('/') + 1));
        for (int i = 0; i < details[d].amount; ++i) {
            const Ref<ItemController> item = itemPool->GetItemObject();
            Node& node = item->GetNode();
            node.SetName(fmt::format("{}_{}", picture, i));
            node.SetLocalEulerAngles({0, Random::Rules().Range(0.0f, 360.0f), 0});
            if (isMahjongTutorial && k < lsTutorial1Points.size()) {
                node.SetPosition(lsTutorial1Points[k]->Position());
                node.SetLocalEulerAngles({0, 0, 0});
                ++k;
            } else {
                // Objects to be poured are kept 10 units off the pipe along Z until
                // ReleaseFromPipe brings them to it.
                node.SetPosition(pipe->Position() + Vec3(0, 0, 10));
            }
            node.SetLocalScale({config.itemScaleX, config.itemScaleY, config.itemScaleZ});
            item->gameManager = self;
            item->id = tile.tileID;
            // The node's name already ends in the index, so the second object of "leaf" gets
            // "leaf_1:1".
            item->inGameId = fmt::format("{}:{}", node.Name(), i);
            item->SetSprite(tile.sprite);
            item->ResetBox();
            // Click handling keeps its own list beside `items`. The two are filled, reduced and
            // cleared together, or an object could be clicked after it has left the level.
            gameItemClick->lsItem.push_back(item);
            items.push_back(item);
        }
    }
}

void GameManager::PipeSpawnTile() {
    const int n = static_cast<int>(items.size());
    const float pour = PourDuration(n);
    // A shuffled copy, so that the kinds come out of the pipe mixed while `items` keeps its order.
    // It is shared because the release callback needs it long after this method has returned.
    auto order = std::make_shared<std::vector<Ref<ItemController>>>(items);
    Random::Rules().Shuffle(*order);
    Vec3 bagTarget = bagStart;
    // The bag's target lies against its own up direction: with an offset of 2 and an upright bag,
    // it is 2 units below its rest place.
    if (bag) bagTarget = bagStart - bagUpOffset * glm::normalize(bag->LocalRotation() * Vec3(0, 1, 0));
    pipe->SetActive(true);
    tilematch::PourFromPipe(
        this,
        {.pipe = pipe,
         .effect = pipeParticle,
         .bag = bag,
         .bagTarget = bagTarget,
         .bagMoveDuration = bagMoveDuration,
         .seconds = pour,
         .count = n},
        Tween::LocalMoveZ(pipe, 9.5f, 0.5f), pourSound, [] { return Shell().PlaySoundSfxReturn("MagicAppear"); },
        [this, order](int i) { ReleaseFromPipe((*order)[static_cast<size_t>(i)]); },
        [this] {
            // Play goes live here, with the last object out, while the pipe is still sliding away.
            Play();
            Tween::LocalMoveZ(pipe, 16, 0.5f).OnComplete(this, [this] { pipe->SetActive(false); });
            pourSound.Stop();
            if (pipeParticle) {
                if (const Ref<Particles> particles = pipeParticle->Get<Particles>()) particles->Stop();
            }
            // Put back at rest so that the next pour moves the bag from the same place.
            if (bag) bag->SetLocalPosition(bagStart);
        });
}

void GameManager::ReleaseFromPipe(const Ref<ItemController>& item) {
    // The pour was planned from a list made earlier. An object that has since been put back in the
    // pool or moved to the tray must not be pulled to the pipe.
    if (!item || !item->GetNode().IsActive() || item->inBox) return;
    Node& node = item->GetNode();
    const Vec3 up = UpOf(*pipe);
    node.SetPosition(pipe->Position() - 2.5f * up);
    node.SetRotation(pipe->Rotation());
    RandomStream& random = Random::Rules();
    // x and z are drawn in separate statements because C++ leaves the evaluation order of call
    // arguments open; drawn inside the call they could swap.
    const float x = random.Range(-10.0f, 10.0f);
    const float z = random.Range(-5.0f, 5.0f);
    const Vec3 d = PourDirection(up, x, z);
    // The object is carried out of the pipe before physics takes over. If `d` equals the pipe's
    // up, it goes from 2.5 to 7.5 units below the pipe, 5 units in 0.2 s, and is then pushed on in
    // the same direction.
    Tween::Move(&node, pipe->Position() - 7.5f * d, 0.2f).Ease(Ease::Linear).OnComplete(item, [item, d] {
        // Play comes before the test for physics, so that the push is decided by the object's
        // state after it has been started.
        item->Play();
        if (item->Rigid() && item->IsPhysical()) item->Rigid()->AddForce(-15.0f * d, ForceMode3D::VelocityChange);
    });
}

// Starts a full encouragement interval and announces the level, but leaves isInGame alone; the
// clock runs once HandleStartGame has been called.
void GameManager::Play() {
    encourageTimer = encourageInterval;
    GameBroker::Notify("PlayLevel");
    GameEventController::OnMahjongBoxChanged();
}

void GameManager::HandleStartGame() {
    // The end flag of the previous level stands until here, and HandleWinGame does nothing while
    // it is set.
    isEndGame = false;
    isGameStarted = true;
    isInGame = true;
}

void GameManager::Pause() {
    if (shuffling) pausedInShuffle = true;
    isInGame = false;
    isGamePausing = true;
    if (gameItemClick) gameItemClick->ResetStatusObj();
    GameBroker::Notify("Pause");
    LogInfo("pause");
}

// Does not check the level's state, so a caller must know that play may go on; ShuffleAllItem, for
// one, tests isEndGame first.
void GameManager::Resume() {
    Shell().SetMask(false);
    isGamePausing = false;
    GameBroker::Notify("Resume");
    isInGame = true;
    LogInfo("resume");
}

// Empties the lists and switches the pooled objects off, but leaves the state flags and the merge
// count untouched. Objects still waiting in a pour are then inactive, and ReleaseFromPipe passes
// over them.
void GameManager::ClearPlaySpace() {
    if (gameItemClick) gameItemClick->lsItem.clear();
    itemPool->DeActiveAllItem();
    itemBox.clear();
    items.clear();
}

void GameManager::SendEndMilestone(bool win, const std::string& loseCause) {
    ::Feature::Streak::StreakGameTracking::SendEndMilestone(Shell().GetMilestoneEntryCount(), counters.useItemNum,
                                                            static_cast<int>(counters.playTime), counters.actionNum,
                                                            counters.continueNum, loseCause, win);
}

void GameManager::TimeUp() {
    // A time-up that arrives while the level is paused, won or already timed out is dropped, so
    // the popup and the report are not repeated.
    if (!isInGame) return;
    isInGame = false;
    Shell().ShowTimeUp();
    Shell().SendLevelEnd(-1, false, "times_up");
}

void GameManager::AddBonusTime() {
    continueFromLose = true;
    // The time-up popup paused the level; its continue is the level's resume.
    isGamePausing = false;
    // A time-up inside the hint left its mask up; the continue takes it down.
    Shell().SetMask(false);
    // No seconds are added in this method; it only tells the listeners, before play is switched on
    // again.
    GameBroker::Notify("Add Bonus Time");
    isInGame = true;
}

// Only the tray's list is emptied. The objects remain in `items`, so they still have to be matched
// before the level is won.
void GameManager::CleanBox() {
    for (const Ref<ItemController>& item : itemBox) {
        if (item) item->ReturnToPool();
    }
    itemBox.clear();
    // In live play this is just a cleared tray. With play stopped, as after a full tray, it is a
    // continue after a loss, and the level is resumed.
    if (!isInGame) {
        continueFromLose = true;
        Resume();
    }
    Tween::Delay(this, 0.1f, [] { GameEventController::OnMahjongBoxChanged(); });
}

// Expects an object that is not yet in the tray; there is no check for a duplicate. The rules run
// on a plain copy of the tray, whose keys are positions in `itemBox`, and the resulting places are
// then written back to the objects.
bool GameManager::AddBox(const Ref<ItemController>& item) {
    const Match3GameConfig& config = Config();
    // The tray's rules, on its objects known by their place in `itemBox`.
    std::vector<TrayObject> objects;
    for (const Ref<ItemController>& each : itemBox) {
        objects.push_back({static_cast<int>(objects.size()), each->id, each->realIndexInBox, each->indexInBox});
    }
    TrayModel tray(config.matchAmount, std::move(objects));
    // The new object's key is the size of `itemBox` before it is added, which is just the position
    // push_back gives it below. The list must not change in between.
    const TrayInsert insert = tray.Insert(static_cast<int>(itemBox.size()), item->id, box->SlotAmount());
    item->realIndexInBox = insert.realIndex;
    item->indexInBox = insert.index;
    item->Move(true);
    itemBox.push_back(item);
    // Those behind it move one on; behind a triple that leaves, their order closes up at once and their slots when
    // its merge ends.
    for (const TrayObject& object : tray.Objects()) {
        ItemController& each = *itemBox[static_cast<size_t>(object.key)];
        each.realIndexInBox = object.realIndex;
        each.indexInBox = object.index;
    }
    if (!insert.triple.empty()) {
        std::vector<Ref<ItemController>> triple;
        // The three references are collected before anything is erased, since the keys are
        // positions and the first erase would shift them.
        for (const int key : insert.triple) triple.push_back(itemBox[static_cast<size_t>(key)]);
        // Sorted by tray order so that the element MatchItem takes as the middle really lies
        // between the other two.
        std::ranges::sort(triple, {}, &ItemController::realIndexInBox);
        // Must be raised before HandleWinGame is called. If this was the last triple, the count of
        // 1 makes the win wait for the merge instead of ending the level under it.
        ++waitForAnim;
        for (const Ref<ItemController>& each : triple) {
            gameItemClick->RemoveObj(*each);
            std::erase(items, each);
            std::erase(itemBox, each);
        }
        HandleWinGame();
        Tween::Delay(this, 0.1f, [] { GameEventController::OnMahjongBoxChanged(); });
        // The delay gives the last object time to finish its move and scaling before the three
        // merge.
        Tween::Delay(this, config.itemMoveDuration + config.itemScaleDuration, [this, triple] { MatchItem(triple); });
        return true;
    }
    // Reached only without a triple, so an object that fills the last slot and completes a triple
    // does not lose the level.
    if (insert.full) {
        // The out-of-box popup holds the level paused, clock and all, until a continue empties the tray.
        Pause();
        Shell().ShowOutOfBox();
        Shell().SendLevelEnd(-1, false, "out_of_box");
    }
    return false;
}

// Plays the merge of a triple that has already left the lists. The closing work is in `done`,
// which runs when the animation ends, or at once if there is none; it holds its own copy of the
// list, so the objects live until then.
void GameManager::MatchItem(std::vector<Ref<ItemController>> itemList) {
    std::erase_if(itemList, [](const Ref<ItemController>& item) { return !item; });
    if (itemList.empty()) return;
    // Half the size, rounded down: index 1 for three objects.
    const Ref<ItemController>& middle = itemList[itemList.size() / 2];
    const float upOffset = matchAnimation ? matchAnimation->upOffset : 0;
    const Vec3 point = middle->GetNode().Position() + UpOf(middle->GetNode()) * upOffset;
    if (const Ref<Camera> camera = Camera::Main()) matchPosition = camera->WorldToScreen(point);
    for (const Ref<ItemController>& item : itemList) {
        if (const Ref<SlotController> slot = box->GetSlot(item->indexInBox)) slot->Bounce();
    }
    const auto done = [this, itemList, point] {
        // The slots catch up with the order only now. An object with realIndexInBox 0 and
        // indexInBox 3 gets slot 0, and the notice after the loop must come second so that
        // listeners see the new slots.
        for (const Ref<ItemController>& each : itemBox) each->indexInBox = each->realIndexInBox;
        GameEventController::OnMahjongBoxChanged();
        for (const Ref<ItemController>& item : itemList) {
            if (item) item->GetNode().SetActive(false);
        }
        if (matchPartical) {
            const Ref<Node> burst = Clone(*matchPartical, particleContainer ? particleContainer : NodeRef{});
            burst->SetPosition(point);
            burst->SetActive(true);
            if (const Ref<Particles> particles = burst->GetInChildren<Particles>()) particles->Play();
            burst->Destroy(3);
        }
        // At most one encouragement per interval of live play; matches that come sooner pass
        // without one and do not restart the timer.
        if (encourageTimer <= 0) {
            encourageTimer = encourageInterval;
            Shell().PlayEncourage();
        }
        GameBroker::Notify("Match");
        Shell().PlayOneShot("match3");
        GameBroker::Notify("DoVibrate");
        // Lowered before the callbacks run, because a waiting win tests this count and would
        // otherwise keep waiting after the last merge.
        --waitForAnim;
        RaiseMatchAnimationCallBack();
    };
    if (matchAnimation) {
        matchAnimation->AnimateMatch(NodesOf(itemList), point, done);
    } else {
        done();
    }
}

void GameManager::RaiseMatchAnimationCallBack() {
    // Works on a copy because a callback may change the list: HandleWaitEndAnimation removes its
    // own entry while this loop is running.
    const auto copy = onMatchAnimationCallBack;
    for (const auto& [owner, call] : copy) {
        if (owner.IsAlive()) RunGuarded(owner, call);
    }
}

// Usually runs twice for a win. The last triple empties `items` with waitForAnim at 1, so the
// first run reports the win, stops play and registers a wait. When the merge lowers the count to
// 0, the callback calls it again and the level is concluded.
void GameManager::HandleWinGame() {
    if (isEndGame || !items.empty()) return;
    // Keeps the reports to one per level, however often the win is tried again.
    if (!winReported) {
        winReported = true;
        TrackingHandler::SendLevelEnd();
        SendEndMilestone(true, "");
        Shell().AddLevelCompleted(UserProperty::Match3Level(), star);
        GameBroker::Notify("PauseTime");
        isInGame = false;
        Shell().SetMask(true);
    }
    if (waitForAnim > 0) {
        LogInfo(fmt::format("win! wait animation {}", waitForAnim));
        // One waiting entry per manager is enough; a second would conclude the win twice over when
        // several merges are in flight.
        const bool waiting = std::ranges::any_of(onMatchAnimationCallBack,
                                                 [this](const auto& entry) { return entry.first == Owner(this); });
        if (!waiting) onMatchAnimationCallBack.emplace_back(Owner(this), [this] { HandleWaitEndAnimation(); });
        return;
    }
    // Set before the closing steps, so that a win raised again by one of them returns at the top.
    isEndGame = true;
    isGameStarted = false;
    RecordDailyQuests();
    NotifyWinGame();
    Shell().SetMask(false);
    {
        // The level's end and the level raised land in one save, so that a kill once the ladder has climbed never
        // sends the run back to the level it has won.
        const zelto::LocalData::Together together({zelto::UserData::Ins()});
        Shell().EndGame();
        // A daily puzzle keeps its own progress: the mode level and the level pool stay as they are.
        if (!Shell().DPMode()) UserProperty::Match3Level.Set(UserProperty::Match3Level() + 1);
        if (const Ref<UserSaveData> user = UserSaveData::Ins()) user->IncrementGameCount();
        if (!Shell().DPMode()) Shell().ShufflePoolObjects(false);
    }
    // Comes after the saved block, so the completion screen already sees the raised level.
    ShowCompleteLevel();
    LogTimed("end game");
}

void GameManager::RecordDailyQuests() {
    using ::Feature::DailyQuest::DailyQuestService;
    using ::Feature::Streak::StreakGameSession;
    const int mode = StreakGameSession::selectedMode;
    DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::Match3, mode, 1);
    // This win takes the ladder's last rung.
    const auto* streak = ::Feature::Streak::StreakConfig::Ins();
    // The streak does not include this win yet, hence the + 1: with five prizes, a current streak
    // of 4 makes it full. Without a tier for the mode there is no ladder to fill.
    if (streak && streak->GetTier(GameModeEnum::Match3, mode) &&
        streak->GetPrizes(GameModeEnum::Match3, mode).size() ==
            static_cast<size_t>(StreakGameSession::currentStreak + 1)) {
        DailyQuestService::RecordFullStreak(GameModeEnum::Match3, mode, 1);
    }
}

void GameManager::HandleWaitEndAnimation() {
    LogInfo(fmt::format("win! wait animation {}", waitForAnim));
    if (waitForAnim > 0) return;
    // The entry is removed before the win is tried again, so that a later merge does not call back
    // into a level that has ended.
    std::erase_if(onMatchAnimationCallBack, [this](const auto& entry) { return entry.first == Owner(this); });
    HandleWinGame();
}

void GameManager::NotifyWinGame() {
    GameBroker::Notify("EndGame");
    Shell().SendLevelEnd(-1, true, "");
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) {
        tutorial->NotifyCloseStep();
    }
}

void GameManager::ShowCompleteLevel() {
    UIRewardAdsSkipLevel::RestartCurrentLevelFailed();
    Shell().SetCachedCompleteStreak();
    const Ref<GameBroker> broker = GameBroker::Ins();
    const Ref<InGameView> view = broker ? broker->GetInGameView() : Ref<InGameView>{};
    // Everything that follows the win animation. It is run by the animation's callback, or
    // directly if there is no view or no animation, so the flow never stalls on a missing part.
    const auto after = [this] {
        if (const Ref<GameBroker> broker = GameBroker::Ins()) {
            if (const Ref<InGameView> view = broker->GetInGameView()) view->ToggleInGameFrames(false);
        }
        Shell().PlayOneShot("win_popup");
        Shell().SendShowPopup("level_complete");
        // A daily puzzle leaves here, without mode progress or the streak flow, and so does not
        // reach EnterNextLevel from this method.
        if (Shell().DPMode()) return Shell().DailyPuzzleWon();
        UserProperty::ProgressLevel.Set(UserProperty::ProgressLevel() + 1);
        DoStreakFlow();
        // The level was already raised in HandleWinGame, so winning level 10 gives 11 and is the
        // first to count.
        if (UserProperty::Match3Level() > 10) Shell().AddUserContProgress();
    };
    if (view && view->winAnimation) {
        view->winAnimation->Show(Callback<>(this, after));
    } else {
        after();
    }
}

void GameManager::DoStreakFlow() {
    Shell().DoStreakFlow(Callback<>(this, [this] { EnterNextLevel(); }));
}

// Called when the streak flow has finished. The entry gate is not taken here; EnterLevel requests
// it for the new level.
void GameManager::EnterNextLevel() {
    FadeLoadingController::ToggleConfettiRain(false);
    Shell().SendButtonClick("continue");
    Shell().UpdateUserData(false, 0);
    Shell().RemoveLevelCompleted();
    ClearPlaySpace();
    GameBroker::EnterLevel(false, true);
    Shell().EnterGame();
}

void GameManager::HandleQuitGame(const std::string& loseCause) {
    TrackingHandler::SendLevelEnd();
    SendEndMilestone(false, loseCause);
    isGameStarted = false;
    isInGame = false;
    // Marks the level as over even if it was paused, which keeps OnPause from opening the settings
    // on return. The pause flag itself is cleared by the next entry.
    isEndGame = true;
    LogInfo("quit");
}

void GameManager::ForceWinGame() {
    // Only a level in play can be won: while the next one pours the last win still stands, and clearing the pile
    // then would leave a level with nothing to win.
    if (!isGameStarted || isEndGame) return;
    ClearPlaySpace();
    // Merges still playing are disregarded, so HandleWinGame concludes in a single run instead of
    // waiting for them.
    waitForAnim = 0;
    HandleWinGame();
    LogTimed("level completed");
}

// Picks the place in the basket's frame and converts it through world space at the end. A wall
// whose edge is not set keeps the default of BasketWalls.
Vec3 GameManager::GetRandomItemPosition(bool returnToPool) {
    BasketWalls walls;
    if (const Ref<BasketSetEdge> edges = basketContainer->Get<BasketSetEdge>()) {
        if (edges->leftEdge) walls.left = edges->leftEdge->LocalPosition().x;
        if (edges->rightEdge) walls.right = edges->rightEdge->LocalPosition().x;
        if (edges->botEdge) walls.bottom = edges->botEdge->LocalPosition().z;
        if (edges->topEdge) walls.top = edges->topEdge->LocalPosition().z;
    }
    std::optional<float> pileTop;
    if (returnToPool) {
        // Starting at 0 means an empty pile, or one lying lower than the basket's origin, counts
        // as height 0.
        float top = 0;
        for (const Ref<ItemController>& item : items) {
            // An object counts towards the height if physics moves it or if its collider is on;
            // others, such as those not started yet, would give a false top.
            if (item->IsPhysical() || (item->Get<BoxCollider3D>() && item->Get<BoxCollider3D>()->IsEnabled())) {
                top = std::max(top, basketContainer->WorldToLocal(item->GetNode().Position()).y);
            }
        }
        pileTop = top;
    }
    const float scale = levelConfig ? levelConfig->objectScale : 0.8f;
    const int total = levelConfig ? levelConfig->GetTotalTile() : 0;
    const Vec3 local = RandomItemPosition(scale, total, walls, pileTop, Random::Rules());
    // The place is meant for the basket's first child if it has one, otherwise for the basket
    // itself.
    Node& frame = basketContainer->ChildCount() > 0 ? basketContainer->Child(0) : *basketContainer;
    return itemContainer->WorldToLocal(frame.LocalToWorld(local));
}

std::array<int, 2> GameManager::CheckHint() const {
    std::vector<TrayObject> tray;
    for (const Ref<ItemController>& item : itemBox) {
        tray.push_back({0, item->id, item->realIndexInBox, item->indexInBox});
    }
    // `itemBox` is in order of arrival, which can differ from the order in the tray, so the copy
    // is sorted before the hint is chosen.
    std::ranges::sort(tray, {}, &TrayObject::realIndex);
    const int first = items.empty() ? -1 : items.front()->id;
    return HintTarget(tray, box->SlotAmount(), Config().matchAmount, first);
}

// Sends up to the wanted number of objects of one kind from the pile. With {7, 2}, the first two
// objects with id 7 that are not in the tray go; if there are fewer, those go.
void GameManager::AutoMatch(std::array<int, 2> itemMatch) {
    if (itemMatch[0] == -1) return;
    int sent = 0;
    // Loops over a copy, since a completed triple erases objects from `items` and would break a
    // loop over the list itself.
    for (const Ref<ItemController>& item : std::vector(items)) {
        if (sent >= itemMatch[1]) break;
        if (item->id != itemMatch[0] || item->inBox) continue;
        item->AutoMatch();
        ++sent;
    }
}

void GameManager::ShuffleAllItem() {
    const Match3GameConfig& config = Config();
    // The pause comes before `shuffling` is set, so it is not taken for an outside pause;
    // otherwise the shuffle would never resume the level.
    Pause();
    shuffling = true;
    pausedInShuffle = false;
    GameBroker::Notify("ShuffleItem");
    std::vector<Ref<ItemController>> pile;
    float minY = 0;
    float maxY = 0;
    for (const Ref<ItemController>& item : items) {
        if (item->inBox) continue;
        const float y = itemContainer->WorldToLocal(item->GetNode().Position()).y;
        // The first object sets both bounds, which is why it is pushed only afterwards. Heights 3
        // and 5 give 3 to 5, while starting from the initial zeros would give 0 to 5.
        minY = pile.empty() ? y : std::min(minY, y);
        maxY = pile.empty() ? y : std::max(maxY, y);
        pile.push_back(item);
    }
    // A second loop, because each move needs the lowest and highest point of the whole pile.
    for (const Ref<ItemController>& item : pile) item->ShuffleMove(minY, maxY, std::nullopt);
    // The wait is worked out from the same height range as the moves, so that the rotation is
    // reset after the pile has finished moving.
    Tween::Delay(this, ShuffleSettleDelay(minY, maxY, config.itemShuffleDuration, config.itemShuffleChainDuration),
                 [this] {
                     GameBroker::ResetItemsRotate(Callback<>(this, [this] {
                         GameBroker::Notify("ShuffleItem");
                         shuffling = false;
                         // The shuffle resumes only its own pause: settings that opened meanwhile hold the level
                         // until they close, and a level that ended meanwhile stays ended.
                         if (!std::exchange(pausedInShuffle, false) && !isEndGame) Resume();
                     }));
                 })
        .Scaled();
}

void GameManager::SetupMahjongForTutorial() {
    for (const size_t index : {size_t{12}, size_t{13}, size_t{23}}) {
        // Places beyond the end of the list are skipped, so a small level just puts fewer objects
        // in the tray.
        if (index < items.size()) AddBox(items[index]);
    }
    Tween::Delay(this, 0.1f, [] { GameEventController::OnMahjongBoxChanged(); });
}

} // namespace Match3
