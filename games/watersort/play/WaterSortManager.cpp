/*
 * Runs a water-sorting session: PlayGame chooses a level, builds the board model and a controller
 * per tube, and taps then select, pour or shuffle. The model in `board` changes first and the
 * drawings catch up through callbacks, so pour and completion steps carry the `generation` they
 * began in and drop out once ClearLevel has raised it. The end of a pour leads either to the win
 * or to a countdown in OnUpdate that closes with the lost test. Progress, popups and navigation go
 * through WaterSortShell, and the booster buttons through BoosterManager.
 */
#include "games/watersort/play/WaterSortManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "app/features/dailyquests/DailyQuestService.h"
#include "app/features/streak/StreakConfig.h"
#include "app/features/streak/StreakGameSession.h"
#include "app/shell/player/UserProperty.h"
#include "app/shell/player/UserSaveData.h"
#include "engine/content/Fields.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"
#include "framework/core/feedback/HapticSource.h"
#include "framework/core/playerdata/LocalData.h"
#include "games/watersort/boosters/BoosterManager.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/play/WSEvent.h"
#include "games/watersort/play/WaterSortShell.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/rules/LevelChoice.h"
#include "games/watersort/rules/TubeRows.h"
#include "games/watersort/tubes/PourAnimationConfig.h"
#include "games/watersort/tubes/TubeHint.h"

namespace CoreKavo {

REGISTER_CLASS(WaterSortManager);

namespace {

// A plain pointer that owns nothing. The manager created last takes it, and it is null when that
// one is gone, so callers of Ins() test it.
WaterSortManager* instance = nullptr;

// Looks the shared settings up on each call, so settings that appear later are picked up. The
// fallback is static because the function returns a reference, which has to outlive the call.
const PourAnimationConfig& PourSettings() {
    static const PourAnimationConfig fallback;
    const PourAnimationConfig* shared = PourAnimationConfig::Ins();
    return shared ? *shared : fallback;
}

} // namespace

WaterSortManager* WaterSortManager::Ins() {
    return instance;
}

void WaterSortManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("useCustomWaterStreak", useCustomWaterStreak);
    f.Optional("delayCheckLevelFail", delayCheckLevelFail);
    // MakeTube instantiates this one without a test when no skin prefab fits, so it is required;
    // the label, hand and filter references are tested before use and may be missing.
    f.Required("tubePrefab", tubePrefab);
    f.Optional("prefabLayoutTubes", prefabLayoutTubes);
    f.Optional("levelLabel", levelLabel);
    f.Optional("statusLabel", statusLabel);
    f.Optional("tutorialHand", tutorialHand);
    f.Optional("filterBlack", filterBlack);
    f.Optional("showWhenPlay", showWhenPlay);
    f.Optional("hideWhenPlay", hideWhenPlay);
    f.Optional("encourageInterval", encourageInterval);
    f.Optional("startLevel", startLevel);
    f.Action("UndoClick", &WaterSortManager::UndoClick);
    f.Action("ShuffleClick", &WaterSortManager::ShuffleClick);
    f.Action("TubeClick", &WaterSortManager::TubeClick);
    f.Action("NextLevelClick", &WaterSortManager::NextLevelClick);
    f.Action("PreviousLevelClick", &WaterSortManager::PreviousLevelClick);
    f.Action("ReplayClick", &WaterSortManager::ReplayClick);
}

void WaterSortManager::OnCreate() {
    instance = this;
    WSEvent::OnCompleteColorId.Add(this, &WaterSortManager::OnCompleteColorId);
    HideHand();
    if (filterBlack) filterBlack->SetActive(false);
    OnPlayObjectHandle(false);
}

void WaterSortManager::OnDestroy() {
    WSEvent::OnCompleteColorId.Remove(this);
    // A newer manager may have taken the pointer already, and its registration must survive the
    // end of this one.
    if (instance == this) instance = nullptr;
}

// The two lists work in opposition: what is shown while playing is hidden otherwise, and the
// reverse. Empty entries are skipped.
void WaterSortManager::OnPlayObjectHandle(bool active) {
    for (const Ref<Node>& node : showWhenPlay) {
        if (node) node->SetActive(active);
    }
    for (const Ref<Node>& node : hideWhenPlay) {
        if (node) node->SetActive(!active);
    }
}

void WaterSortManager::OnPlayButtonClick() {
    // Further taps during the 0.1 second wait are ignored, so one press leads to one navigation.
    if (isPendingClickPlayButton) return;
    isPendingClickPlayButton = true;
    Tween::Delay(this, 0.1f, [this] {
        Popups::HideAll();
        WaterSortShell::Current().OnButtonClick("play");
        WaterSortShell::Current().GoToIngame();
        isPendingClickPlayButton = false;
    }).Unscaled();
}

// Can start from any state. Pending tests and the old board go first, then the level is chosen and
// built, and the shell, labels and boosters hear of it last, when the tubes exist. If no level is
// found, it returns to the lobby before any tube is made.
void WaterSortManager::PlayGame(int levelNumber, int skinId, bool isTesting) {
    GameLog::Info(
        fmt::format("KAVO - Level: {}, Level Loop: {}", levelNumber, WaterSortShell::Current().LevelLoop(levelNumber)));
    HideHand();
    countStep = 0;
    countUseContinue = 0;
    encourageTimer = encourageInterval;
    // An armed shuffle of the level left behind ends here, unspent, so the boosters work on the next.
    ExitShuffle();
    ResetCheckLevelFail();
    // Holds back taps and the lost test in OnUpdate until the board is in place: either at once
    // below, or when SlideIn's second movement ends.
    isPreparingLevel = true;
    canNextLevel = false;
    ClearLevel();
    WSEvent::OnPreStartGame(true);
    level = ClampLevel(levelNumber);
    tubeId = skinId;
    isTestingLevel = isTesting;
    const WaterSortConfig* config = WaterSortConfig::Ins();
    // The 4 stands in when there is no config. CompleteLevelHandle uses the same number, and the
    // two have to agree on which levels are tutorial ones.
    const int tutorial = config ? config->levelTutGroup : 4;
    LevelChoice choice;
    choice.isTesting = isTesting;
    choice.levelTest = config ? &config->levelTest : nullptr;
    choice.savedLevel = WaterSortShell::Current().UserLevel();
    choice.levelTutGroup = tutorial;
    choice.level = level;
    // A ladder's tier may name the levels each of its rungs draws from.
    using Feature::Streak::StreakGameSession;
    const Feature::Streak::StreakConfig* streak = Feature::Streak::StreakConfig::Ins();
    const Feature::Streak::StreakTierData* tier =
        streak && StreakGameSession::selectedMode >= 0
            ? streak->GetTier(GameModeEnum::WaterSort, StreakGameSession::selectedMode)
            : nullptr;
    const int rung = StreakGameSession::currentStreak;
    // The streak is used as a zero-based index into the prizes. With five prizes, streaks 0 to 4
    // may bring their own level sequence; a streak of 5 is out of range and leaves the ordinary
    // choice.
    if (tier && tier->useCustomLevelSequence && rung >= 0 && rung < static_cast<int>(tier->prizes.size()) &&
        !tier->prizes[rung].customLevelSequence.empty()) {
        choice.customLevelSequence = tier->prizes[rung].customLevelSequence;
    }
    levelConfig =
        ChooseLevel(choice, [config](int id) { return config ? config->FindLevel(id) : nullptr; }, Random::Rules());
    // The ladder's analytics report the level being played.
    StreakGameSession::level = levelConfig ? levelConfig->id : 0;
    if (!levelConfig) {
        GameLog::Error(fmt::format("No level {} in WaterSortConfig", level), LogTag::Gameplay);
        isPreparingLevel = false;
        WaterSortShell::Current().BackToLobby();
        return;
    }
    isShowHint = levelConfig->showHint;
    BuildBoard(*levelConfig);
    // Set only when a finished tutorial board has been kept to slide out. Otherwise the new board
    // opens at once, without a movement.
    if (doneLayoutTubes) {
        SlideIn();
    } else {
        isPreparingLevel = false;
        canNextLevel = true;
        WSEvent::OnLockIngame(false);
    }
    WaterSortShell& shell = WaterSortShell::Current();
    // With a tutorial limit of 4, level 5 and above start as ordinary levels, levels 2 to 4 only
    // begin the tutorial step, and level 1 gets both start hooks and the hand. The combo is
    // therefore not reset between tutorial levels 1 to 4.
    if (level > tutorial) {
        combo.ResetCombo();
        shell.OnLevelStart();
    } else {
        if (level <= 1) {
            shell.OnLevelStart();
            combo.ResetCombo();
            ShowHandLevel1();
        }
        shell.OnTutorialBegin();
    }
    const std::string label = shell.LevelLabel(level, tutorial);
    if (levelLabel) levelLabel->SetText("Level " + label);
    ShowStatus("");
    WSEvent::OnStartGame(true);
    WSEvent::OnUpdateLevel(label);
    WSEvent::OnPouring(IsPouring());
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->onGameStart();
}

void WaterSortManager::ClearLevel() {
    // Has to come before the two resets below: while the old tubes still exist, leaving an armed
    // shuffle arms the lost test again.
    ExitShuffle();
    needCheckLevelFail = false;
    currentCDLevelFail = 0;
    // Retires the callbacks of the old board. A pour started in generation 7 compares its saved 7
    // with the new 8 and does nothing more.
    ++generation;
    // The callbacks that would have stopped these sounds no longer get past their generation test,
    // so they are stopped here.
    for (const auto& [from, sound] : pourSounds) {
        if (sound) sound->Stop();
    }
    pourSounds.clear();
    isCompleteLevel = false;
    selected = -1;
    board.Clear();
    tubes.clear();
    // The tubes are children of the layout's node and go with it. A finished board held in
    // doneLayoutTubes is not touched.
    if (curLayoutTubes) curLayoutTubes->GetNode().Destroy();
    curLayoutTubes = nullptr;
}

// Both boards move left together: the new one from outside to the centre, the finished one from
// the centre out by the new board's width. Needs both layouts to exist, which PlayGame checks.
void WaterSortManager::SlideIn() {
    curLayoutTubes->ForceOutSide();
    doneLayoutTubes->ForceCenter();
    const Ref<TubeLayout> done = doneLayoutTubes;
    // Left mid-slide, the finished board still goes when its own slide ends.
    doneLayoutTubes->MoveToPosition({-curLayoutTubes->GetWidthOutSize(), 0, 0}, [this, done] {
        // The field may hold a later finished board by now, so it is cleared only if it is still
        // this one. The other slide may have ended first and destroyed the layout, hence the test
        // of `done`.
        if (doneLayoutTubes == done) doneLayoutTubes = nullptr;
        if (done) done->GetNode().Destroy();
    });
    curLayoutTubes->MoveToPosition({0, 0, 0}, [this] {
        if (doneLayoutTubes) doneLayoutTubes->GetNode().Destroy();
        doneLayoutTubes = nullptr;
        // Taps open only here, with the board at rest. The hand is placed again because its tube
        // has moved since PlayGame first showed it.
        isPreparingLevel = false;
        canNextLevel = true;
        ShowHandLevel1();
        WSEvent::OnLockIngame(false);
    });
}

// Works in two passes. The first makes a controller for each model tube and registers it by id;
// the layout then places them all; the second pass gives each its blockers and layers. The last
// loop relies on the first having filled `tubes` for the same ids.
void WaterSortManager::BuildBoard(const LevelDetailConfig& config) {
    board.Build(config);
    if (curLayoutTubes) curLayoutTubes->GetNode().Destroy();
    if (prefabLayoutTubes) curLayoutTubes = prefabLayoutTubes.Instantiate(GetNode());
    // The layout prefab is optional; a plain node with a TubeLayout takes its place, so the rest
    // of the build can count on a layout.
    if (!curLayoutTubes) curLayoutTubes = Node::Create("Layout", GetNode())->Add<TubeLayout>();
    curLayoutTubes->ForceCenter();
    for (const TubeModel& model : board.Tubes()) {
        const Ref<TubeController> tube = MakeTube(kMaxCapacity);
        tube->SetId(model.id);
        tubes[model.id] = tube;
    }
    LayOut();
    const WaterSortConfig* settings = WaterSortConfig::Ins();
    for (const TubeModel& model : board.Tubes()) {
        tubes[model.id]->SetUpBlockers(model, settings, UserProperty::PaletteId());
        tubes[model.id]->Setup(model, settings, UserProperty::PaletteId());
    }
}

// Tries the chosen skin, then skin 0, then the plain tube. A skin with no prefab for this
// capacity, an empty template, or a prefab without a TubeController on its root node all fall
// through to the plain tube. Needs curLayoutTubes, which becomes the parent.
Ref<TubeController> WaterSortManager::MakeTube(int capacity) {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    const TubeConfig* skin = config ? config->FindTube(tubeId) : nullptr;
    if (!skin && config) skin = config->FindTube(0);
    const Template<>* prefab = skin ? skin->GetPrefab(capacity) : nullptr;
    if (prefab && *prefab) {
        const Ref<Node> made = prefab->Instantiate(curLayoutTubes->GetNode());
        if (const Ref<TubeController> tube = made->Get<TubeController>()) return tube;
        made->Destroy();
    }
    GameLog::Warn(fmt::format("No tube of skin {} for {} layers: the plain tube stands in", tubeId, capacity),
                  LogTag::Gameplay);
    const Ref<TubeController> tube = tubePrefab.Instantiate(curLayoutTubes->GetNode());
    if (capacity < kMaxCapacity) {
        // Halved in its model, so that it still tilts as a whole.
        const Ref<TubeModelHandler> drawing = tube->ModelHandler();
        Node& halved = drawing && drawing->model ? *drawing->model : tube->GetNode();
        halved.SetLocalScale({1, 0.5f, 1});
    }
    return tube;
}

// Rebuilds the layout's list from `tubes`, so it has to run again whenever a tube is added, as
// AddFullTubeEmpty does. The camera is fitted last, to the positions just applied.
void WaterSortManager::LayOut() {
    curLayoutTubes->tubes.clear();
    for (const auto& [id, tube] : tubes) curLayoutTubes->tubes.emplace_back(&tube->GetNode());
    curLayoutTubes->ApplyLayout();
    curLayoutTubes->FitCamera();
}

// Each drawing takes the player's palette as it stands, so a tube drawn again shows the palette chosen meanwhile.
void WaterSortManager::Redraw(int tubeId) {
    // The parameter is a tube's id on the board and hides the member of the same name, which holds
    // the skin. An id unknown to the model or to the controllers is ignored.
    const auto found = tubes.find(tubeId);
    const TubeModel* model = board.Find(tubeId);
    if (found != tubes.end() && model) found->second->Show(*model, WaterSortConfig::Ins(), UserProperty::PaletteId());
}

void WaterSortManager::RedrawAll() {
    // A tube in a pour draws itself as the pour goes.
    for (const TubeModel& model : board.Tubes()) {
        if (model.state != TubeState::PouringOut && model.state != TubeState::Receiving) Redraw(model.id);
    }
}

void WaterSortManager::OnUpdate() {
    // The combo's keep-alive is the game's time, and runs on after the win and while a board slides in.
    combo.Tick(Time::Delta());
    // Below this point everything stands still while the game is paused, a board is being
    // prepared, the level is won or there are no tubes, including the lost countdown and the
    // encouragement timer.
    if (isPaused || isPreparingLevel || isCompleteLevel || tubes.empty()) return;
    if (Input::PointerDown() && !Popups::AnyVisible() && !isLoading && Camera::Main()) {
        const std::optional<RayHit> hit =
            BoxCollider::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()));
        Ref<Node> node = hit ? Ref<Node>(&hit->collider->GetNode()) : nullptr;
        Ref<TubeController> tube;
        // Climbs from the collider that was hit to the nearest ancestor with a controller, so a
        // collider may sit anywhere inside a tube's node tree.
        for (; node && !tube; node = node->Parent()) tube = node->Get<TubeController>();
        if (tube) {
            // A tap that hits nothing cancels an armed shuffle. One that hits a collider outside
            // the tubes does neither.
            HandleTubeClick(tube->Id());
        } else if (isChooseShuffle && !hit) {
            ExitShuffle();
        }
    }
    if (needCheckLevelFail) {
        WSEvent::OnGameCheckingLevelFail(true);
        // The early test runs when the rounded time changes, not on each frame. Since logShow
        // starts at -1, it runs at time 0, then once the time has passed 0.5, then around 1.5, for
        // as long as the countdown lasts.
        const int rounded = static_cast<int>(std::nearbyint(currentCDLevelFail));
        if (rounded != logShow) {
            PreCheckFailLevel();
            logShow = rounded;
            GameLog::Warn(fmt::format("Check Level Failed: {}", rounded), LogTag::Gameplay);
        }
        // Asked again because PreCheckFailLevel may just have called the countdown off.
        if (needCheckLevelFail) {
            currentCDLevelFail += Time::Delta();
            if (currentCDLevelFail >= delayCheckLevelFail) {
                // The reset goes before the test: CheckFailLevel may arm a new countdown while a
                // cover is lifting, and a later reset would wipe it.
                ResetCheckLevelFail();
                CheckFailLevel();
            }
        }
    }
    // Counts playing time only, as the early return above skips it. OnCompleteColorId reads it.
    if (encourageTimer > 0) encourageTimer -= Time::Delta();
}

// Points at the last tube in `tubes`, at its tutorial anchor if the drawing has one and at a fixed
// offset otherwise. Does nothing above level 1, so callers need not check the level.
void WaterSortManager::ShowHandLevel1() {
    if (!tutorialHand || level > 1 || tubes.empty()) return;
    const Ref<TubeController> last = tubes.rbegin()->second;
    const Ref<TubeModelHandler> drawing = last->ModelHandler();
    if (drawing && drawing->tutorialPos) {
        tutorialHand->SetPosition(drawing->tutorialPos->Position());
    } else {
        tutorialHand->SetPosition(last->GetNode().Position() + Vec3(0.5f, -1.2f, -1));
    }
    tutorialHand->SetActive(true);
}

void WaterSortManager::HideHand() {
    if (tutorialHand) tutorialHand->SetActive(false);
}

// Does not lower a tube selected earlier, so callers come here only with nothing selected or
// straight after Unselect. The id must belong to a tube on the board.
void WaterSortManager::Select(int tubeId) {
    HideHand();
    selected = tubeId;
    tubes[tubeId]->SetSelected(true);
    tubes[tubeId]->SetDrawOrder(PourSettings().orderLayerSelected);
    ShowHints();
}

// Harmless when nothing is selected. The value -1 means no selection, and the other methods test
// for it with a comparison to zero.
void WaterSortManager::Unselect() {
    if (selected >= 0 && tubes.contains(selected)) {
        tubes[selected]->SetSelected(false);
        tubes[selected]->SetDrawOrder(PourSettings().orderLayerUnselect);
    }
    selected = -1;
    HideHint(false);
}

// Works from `selected`, so Select sets that first. Tubes that have no TubeHint are passed over.
void WaterSortManager::ShowHints() {
    if (!isShowHint || selected < 0) return;
    const TubeHints hints = board.GetHint(selected);
    for (const int correct : hints.correct) {
        if (const Ref<TubeHint> hint = tubes.contains(correct) ? tubes[correct]->Get<TubeHint>() : nullptr) {
            hint->ShowCorrect();
        }
    }
    for (const int wrong : hints.wrong) {
        if (const Ref<TubeHint> hint = tubes.contains(wrong) ? tubes[wrong]->Get<TubeHint>() : nullptr) {
            hint->ShowWrong();
        }
    }
}

void WaterSortManager::HideHint(bool force) {
    // With hints off for the level none were shown, so the walk over the tubes is skipped unless
    // the caller forces it.
    if (!isShowHint && !force) return;
    for (const auto& [id, tube] : tubes) {
        if (const Ref<TubeHint> hint = tube->Get<TubeHint>()) hint->HideAll(true);
    }
}

Ref<TubeController> WaterSortManager::FindTubeController(int tubeId) const {
    const auto found = tubes.find(tubeId);
    return found != tubes.end() ? found->second : nullptr;
}

// The cases are tried in order. A completed tube takes no tap, not even for a shuffle; an armed
// shuffle takes the tap before any selection; with nothing raised the tap picks a source; with a
// tube raised it lowers that tube, pours from it, or moves the selection.
void WaterSortManager::HandleTubeClick(int tubeId) {
    TubeModel* tapped = board.Find(tubeId);
    if (!tapped) return;
    if (tapped->IsTubeCompleted()) {
        GameLog::Info(fmt::format("Tube_{} is complete", tubeId), LogTag::Gameplay);
        return;
    }
    if (isChooseShuffle) {
        Unselect();
        // When the board refuses this tube, ExitShuffle ends the mode and reports false to the
        // boosters. True is reported below, only after a shuffle that took place.
        if (!board.UserChooseShuffleTube(tubeId, Random::Rules())) {
            ExitShuffle();
            return;
        }
        isChooseShuffle = false;
        Redraw(tubeId);
        if (const Ref<TubeSFX> sounds = tubes[tubeId]->SFX()) TubeSFX::Play(sounds->shuffle);
        if (const Ref<TubeVFX> effects = tubes[tubeId]->VFX()) TubeVFX::Play(effects->shuffle);
        if (filterBlack) filterBlack->SetActive(false);
        ShowStatus("");
        if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->DoShuffleEnd(true);
        WSEvent::OnPouring(IsPouring());
        // BoosterShuffle stopped the lost test when it armed the shuffle. The mixed layers may
        // allow no move, so the countdown starts again.
        DoNeedCheckLevelFail();
        return;
    }
    if (selected < 0) {
        if (!tapped->CanBeSelectedAsSource()) return;
        // An empty tube has nothing to give, so it shakes and is not raised.
        if (tapped->IsEmpty()) {
            tubes[tubeId]->Shake();
            return;
        }
        Select(tubeId);
        return;
    }
    if (selected == tubeId) {
        Unselect();
        ShowHandLevel1();
        return;
    }
    // An amount of 0 means that no pour is possible between these two tubes, and the tap is then
    // treated as a new pick.
    if (board.PourAmount(selected, tubeId) > 0) {
        // Copied because Unselect sets `selected` to -1 before the pour starts.
        const int from = selected;
        // The pour takes the raised tube from where it stands.
        tubes[from]->SetSelected(false, false);
        Unselect();
        StartPour(from, tubeId);
        return;
    }
    Unselect();
    // The second tube becomes the new source only if it is free both to give and to take;
    // otherwise the tap just lowers the first one.
    if (tapped->CanBeSelectedAsTarget() && tapped->CanBeSelectedAsSource() && !tapped->IsEmpty()) Select(tubeId);
}

// The model pours at once and the drawings follow in three steps: the source moves and tilts,
// pours, and moves back. Callers have to know that the pour is possible, as HandleTubeClick does
// by asking PourAmount first.
void WaterSortManager::StartPour(int from, int to) {
    // These values are read before board.Pour changes the model; afterwards the count and the top
    // colour would be those of what is left in the tube.
    const TubeModel* before = board.Find(from);
    const int capacityFrom = before ? before->CurrentCapacity() : 0;
    const int colorId = before ? before->GetTopColorId() : -1;
    const int height = board.Pour(from, to);
    const TubeModel* sourceModel = board.Find(from);
    const TubeModel* targetModel = board.Find(to);
    const Ref<TubeController> source = tubes[from];
    const Ref<TubeController> target = tubes[to];
    const Ref<TubeModelHandler> out = source->ModelHandler();
    const Ref<TubeModelHandler> in = target->ModelHandler();
    // The layers the target takes are coloured at once; its level rises over them as the pour runs.
    if (in && targetModel) in->UpdateShaderColors(*targetModel);
    // A countdown from an earlier pour must not judge the board while this one runs. EndPour
    // starts a fresh one.
    ResetCheckLevelFail();
    WSEvent::OnPouring(true);
    const PourAnimationConfig& settings = PourSettings();
    // The tilted source draws in front of the tubes it passes until it is back at rest.
    source->SetDrawOrder(settings.orderLayerSelected);
    PouringData& pouring = source->pouringData;
    pouring.to = in;
    pouring.colorId = colorId;
    pouring.height = height;
    // The tilt runs from the angle for the old count to the angle for the new one. A source with 4
    // layers giving 2 goes from FindAnglePour(4) to FindAnglePour(2), over the time for 2 layers,
    // and ends with countAfter at 2.
    pouring.pourStart = settings.FindAnglePour(capacityFrom);
    pouring.pourEnd = settings.FindAnglePour(capacityFrom - height);
    pouring.pourTime = settings.FindTimePour(height);
    pouring.countAfter = capacityFrom - height;
    pouring.toCountAfter = targetModel ? targetModel->CurrentCapacity() : height;
    // Taken as a copy, so the drawing keeps the source as this pour left it even if the model
    // changes before the movement ends.
    pouring.after = sourceModel ? *sourceModel : TubeModel{};
    if (in && in->pourline) in->pourline->SetColor(colorId);
    if (const Ref<TubeVFX> effects = source->VFX()) TubeVFX::Stop(effects->bubble);
    const int pour = generation;
    if (!out || !in) {
        // A template without its drawing pours at once.
        EndStream(from, to);
        EndReceive(pour, to);
        EndPour(pour, from);
        return;
    }
    // Each step's end belongs to the source's drawing: a cleared board takes them with it.
    out->MoveAndRotateToPour([this, pour, from, to, height] {
        if (pour != generation || !tubes.contains(from) || !tubes.contains(to)) return;
        // Kept under the source's id, not the target's, so two pours into one tube keep separate
        // sounds and EndStream stops the right one.
        if (const Ref<TubeSFX> sounds = tubes[from]->SFX()) pourSounds[from] = sounds->PlayPouring(height);
        const Ref<TubeModelHandler> pouringOut = tubes[from]->ModelHandler();
        if (!pouringOut) return;
        pouringOut->PourOut([this, pour, from, to] {
            if (pour != generation || !tubes.contains(from)) return;
            // The target drops the pour as the source turns back: its completion plays meanwhile.
            EndStream(from, to);
            EndReceive(pour, to);
            const Ref<TubeModelHandler> back = tubes[from]->ModelHandler();
            if (!back) return;
            // The pour is closed on the board only when the source is back at rest, so the win
            // test waits for the whole movement and not just for the stream.
            back->MoveBackFromPour([this, pour, from] { EndPour(pour, from); });
        });
    });
}

// Stops the source's sound in any case, but the target's stream only for the last pour falling
// into it. It has to run before EndReceive, while `incoming` still counts this pour: with two
// falling, the first to end sees 2 and leaves the stream running.
void WaterSortManager::EndStream(int from, int to) {
    if (const auto sound = pourSounds.find(from); sound != pourSounds.end()) {
        if (sound->second) sound->second->Stop();
        pourSounds.erase(sound);
    }
    const TubeModel* target = board.Find(to);
    const auto receiving = tubes.find(to);
    if (!target || receiving == tubes.end()) return;
    // The splash and the stream go on while another pour still falls into the same tube.
    if (target->incoming > 1) return;
    receiving->second->HideStream();
    if (const Ref<TubeVFX> effects = receiving->second->VFX()) {
        TubeVFX::Stop(effects->receive);
        TubeVFX::Play(effects->receiveDone);
    }
}

void WaterSortManager::EndReceive(int pour, int to) {
    if (pour != generation) return;
    const TubeModel* target = board.Find(to);
    // Read before board.EndReceive, because completing the tube may break the lock, and the
    // effects below need to know that it was there.
    const bool wasPlaceLocked = target && target->isPlaceLocked;
    const ReceiveEnd end = board.EndReceive(to);
    Redraw(to);
    // A broken ice lock has its moment before the colour's covers lift and the tube's key goes to its chains; the
    // board counts them as still opening meanwhile.
    const auto release = [this, to, end, pour] {
        if (pour != generation) return;
        for (const int chained : end.chainsOpened) OpenChain(to, chained);
        for (const int lifting : end.uncovering) Uncover(lifting);
    };
    const auto receiving = tubes.find(to);
    const Ref<TubeVFX> effects = receiving != tubes.end() ? receiving->second->VFX() : nullptr;
    // The wait applies only when this pour completed a locked tube that has effects.
    // PlayCompletion works out the same wait, so covers and colour event stay together; a change
    // to one needs the other.
    const int unlockWait = wasPlaceLocked && end.completed && effects ? effects->delayUnlockFxMiliSec : 0;
    if (unlockWait > 0) {
        // A wait above 0 means effects were found, and so the tube too, which makes `receiving`
        // valid here. The config is in milliseconds and the delay in seconds: 600 becomes 0.6.
        Tween::Delay(&receiving->second->GetNode(), static_cast<float>(unlockWait) / 1000, release).Scaled();
    } else {
        release();
    }
    if (end.completed) PlayCompletion(to, wasPlaceLocked, end.colorId, end.firstCompletion);
}

// Closes a pour after its source has returned. The board is updated first, then redrawn, then
// chains are opened whose key this pour laid bare, and only then are the win and the lost
// countdown considered.
void WaterSortManager::EndPour(int pour, int from) {
    if (pour != generation) return;
    // A source that has been selected again keeps its raised drawing order.
    if (tubes.contains(from) && selected != from) tubes[from]->SetDrawOrder(PourSettings().orderLayerUnselect);
    ++countStep;
    const std::vector<int> chainsByReveal = board.EndPourOut(from);
    RedrawAll();
    for (const int chained : chainsByReveal) OpenChain(from, chained);
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->onBoosterRefresh(BoosterType::Undo);
    // Only the last pour in flight judges the win; every pour's end restarts the pending lost test.
    if (board.PoursInFlight() == 0) CheckCompleteLevel();
    if (!isCompleteLevel) DoNeedCheckLevelFail();
}

void WaterSortManager::OpenChain(int keyTube, int chained) {
    const auto source = tubes.find(keyTube);
    const auto target = tubes.find(chained);
    const TubeModel* releasing = board.Find(keyTube);
    // With a tube or the layout missing there is nothing to animate. The chain is still ended on
    // the board, which would otherwise go on counting it as opening.
    if (source == tubes.end() || target == tubes.end() || !releasing || !curLayoutTubes) {
        board.EndOpenChain(chained);
        return;
    }
    // Tells the controller which layer holds the key; -1 when the tube has no level data.
    const int position = releasing->Data() ? releasing->Data()->KeyLayerIndex() : -1;
    // The key's copy belongs to the board and dies with it; a chain that ends after the board changed opens nothing.
    const int opening = generation;
    target->second->DoOpenChain(source->second->GetObjectKey(position), curLayoutTubes->GetNode(),
                                [this, chained, opening] {
                                    if (opening != generation) return;
                                    board.EndOpenChain(chained);
                                    Redraw(chained);
                                });
}

// Each way out that still concerns this board reports EndUncover, so no lift stays open in the
// model. Only a lift whose board has been cleared ends without a report.
void WaterSortManager::Uncover(int tubeId) {
    const auto found = tubes.find(tubeId);
    if (found == tubes.end()) {
        board.EndUncover(tubeId);
        return;
    }
    const Ref<TubeController> tube = found->second;
    if (const Ref<TubeSFX> sounds = tube->SFX()) TubeSFX::Play(sounds->tubeUncover);
    const TubeModel* model = board.Find(tubeId);
    // The model no longer has a cover, so the drawing is set to its uncovered state without the
    // animation.
    if (!model || !model->isCovered) {
        tube->SetUncoverDefault();
        board.EndUncover(tubeId);
        return;
    }
    const int lifting = generation;
    tube->DoUncoverTube(true, [this, tubeId, lifting] {
        if (lifting != generation) return;
        board.EndUncover(tubeId);
        Redraw(tubeId);
        // The lost test met this lift and waits for its end, as after a pour.
        if (!isCompleteLevel) DoNeedCheckLevelFail();
    });
}

// Plays in up to three stages: lock effects, celebration, cap. With an unlock delay of 500 ms and
// a completion delay of 800 ms, a locked tube celebrates after 0.5 seconds and closes its cap
// after 1.3. An unlocked tube celebrates at once and closes after 0.8.
void WaterSortManager::PlayCompletion(int tubeId, bool wasPlaceLocked, int colorId, bool firstCompletion) {
    const auto found = tubes.find(tubeId);
    if (found == tubes.end()) return;
    const Ref<TubeController> tube = found->second;
    const Ref<TubeSFX> sounds = tube->SFX();
    const Ref<TubeVFX> effects = tube->VFX();
    const int unlockWait = wasPlaceLocked && effects ? effects->delayUnlockFxMiliSec : 0;
    if (wasPlaceLocked) {
        tube->DoUnlockTube();
        if (sounds) TubeSFX::Play(sounds->tubeUnlock);
        if (effects) TubeVFX::Play(effects->unlock);
    }
    const int completing = generation;
    // The colour's completion is told once a broken ice lock has had its moment, as its covers lift.
    const auto celebrate = [this, tubeId, completing, colorId, firstCompletion] {
        if (completing != generation || !tubes.contains(tubeId)) return;
        WSEvent::OnCompleteColorId(colorId);
        // Tested a second time because handlers of the event just sent may have replaced the
        // board.
        if (completing != generation || !tubes.contains(tubeId)) return;
        const Ref<TubeController> done = tubes[tubeId];
        const Ref<TubeSFX> sounds = done->SFX();
        const Ref<TubeVFX> effects = done->VFX();
        if (sounds) TubeSFX::Play(sounds->complete);
        // A completion that the board does not report as the first adds no combo hit and shows no
        // cash, but still gets its sound, effect and cap.
        if (firstCompletion) {
            // The tier held before the hit shows its cash over the tube; the level's rewards are the ladder's.
            // The score stars start from the tube's score anchor.
            const Ref<TubeModelHandler> drawing = done->ModelHandler();
            Node* from = drawing && drawing->comboScorePos ? drawing->comboScorePos.Get() : &done->GetNode();
            const ComboTierConfig* paying = combo.AddHit(1, from);
            if (paying && paying->cashPerHit > 0) done->PopCash(paying->cashPerHit, &paying->icon);
        }
        if (effects) TubeVFX::Play(effects->complete);
        if (done->haptic) done->haptic->Play();
        const int wait = effects ? effects->completeFxMiliSec : 0;
        Tween::Delay(&done->GetNode(), static_cast<float>(wait) / 1000, [this, tubeId, completing] {
            if (completing != generation || !tubes.contains(tubeId)) return;
            // An undo during the wait leaves the tube incomplete: no cap, no pulse.
            const TubeModel* model = board.Find(tubeId);
            if (!model || !model->IsTubeCompleted()) return;
            const Ref<TubeController> capped = tubes[tubeId];
            if (const Ref<TubeModelHandler> drawing = capped->ModelHandler()) drawing->CloseCap(nullptr, false);
            if (const Ref<TubeVFX> pulse = capped->VFX(); pulse && pulse->animScaleComplete) {
                pulse->animScaleComplete->Restart();
            }
        }).Scaled();
    };
    // The completion's waits are the game's own time: an ad that holds it holds them too.
    if (unlockWait > 0) {
        Tween::Delay(&tube->GetNode(), static_cast<float>(unlockWait) / 1000, celebrate).Scaled();
    } else {
        celebrate();
    }
}

// Staggers the win effect across the tubes within the time CompleteLevelHandle waits before it
// goes on. With 0.5 seconds and 10 tubes the step is 0.05, so the effects start at 0, 0.05 and so
// on up to 0.45.
void WaterSortManager::PlayWin() {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    const float spread = config ? config->timeDelayShowComplete : 0.5f;
    const float step = tubes.empty() ? 0 : spread / static_cast<float>(tubes.size());
    int index = 0;
    for (const auto& [id, tube] : tubes) {
        const Ref<TubeController> held = tube;
        Tween::Delay(&tube->GetNode(), step * static_cast<float>(index++), [held] {
            if (const Ref<TubeVFX> effects = held->VFX()) TubeVFX::Play(effects->win);
        });
    }
}

void WaterSortManager::OnCompleteColorId(int colorId) {
    // Encouragement plays at most once per encourageInterval of playing time. PlayGame sets the
    // full interval, so colours completed before it has run out bring none.
    if (encourageTimer <= 0) {
        encourageTimer = encourageInterval;
        WaterSortShell::Current().PlayEncourage();
    }
    // The board lifts the colour's covers as the completing pour ends (after a broken lock's wait); a completion told
    // from elsewhere lifts here.
    for (const int lifting : board.OnCompleteColorId(colorId)) Uncover(lifting);
}

// A test level is not judged, and a level already won is not won twice. The flag is set before the
// handler because its delayed steps check it.
void WaterSortManager::CheckCompleteLevel() {
    if (isTestingLevel || isCompleteLevel || !board.CheckIsLevelCompleted()) return;
    isCompleteLevel = true;
    CompleteLevelHandle();
}

// Callers set isCompleteLevel first. With a tutorial limit of 4, levels 1 to 3 move straight on to
// the next board, while level 4 takes the full ending below and also reports the tutorial as
// completed.
void WaterSortManager::CompleteLevelHandle() {
    board.isCompleteLevel = true;
    ResetCheckLevelFail();
    WSEvent::OnLockIngame(true);
    WSEvent::OnLevelComplete();
    GameLog::Success(fmt::format("Level {} complete in {} pours", level, countStep), LogTag::Gameplay);
    WaterSortShell& shell = WaterSortShell::Current();
    const WaterSortConfig* config = WaterSortConfig::Ins();
    const int tutorial = config ? config->levelTutGroup : 4;
    if (level < tutorial) {
        shell.OnTutorialStepCompleted(level);
        shell.PlayCompleteSegment();
        // Advanced before the wait, so that the delayed PlayGame reads the next level from the
        // shell.
        shell.SetNextLevel();
        ShowStatus("Well done!");
        // Within this block and its callback, `board` is the generation number and hides the
        // member of that name.
        const int board = generation;
        Tween::Delay(this, config ? config->timeDelayNextTut : 0.5f, [this, board] {
            // A level left meanwhile (back to the lobby) builds nothing behind it.
            if (board != generation || !isCompleteLevel) return;
            // The finished board slides out while the next slides in.
            if (doneLayoutTubes) doneLayoutTubes->GetNode().Destroy();
            // Handing the layout over and clearing curLayoutTubes keeps ClearLevel, which PlayGame
            // calls, from destroying it. PlayGame then finds it in doneLayoutTubes and slides both
            // boards.
            doneLayoutTubes = curLayoutTubes;
            curLayoutTubes = nullptr;
            WaterSortShell& current = WaterSortShell::Current();
            PlayGame(current.UserLevel(), current.UserTubeId(), false);
            current.OnLoadingDonePlayGame();
        }).Unscaled();
        return;
    }
    shell.StopMusic();
    RecordDailyQuests();
    PlayWin();
    if (level == tutorial) shell.OnTutorialCompleted();
    shell.OnLevelComplete();
    if (const Ref<UserSaveData> user = UserSaveData::Ins()) user->IncrementGameCount();
    // The other mode saves its streak and next level after the wait, in the callback below.
    if (!useCustomWaterStreak) {
        // The win is kept as it happens, not when its logo is tapped away: the next level and the rung won wait in
        // the save together, so a restart in between finds the rung to tick and never replays the level for it.
        const zelto::LocalData::Together together;
        shell.SetNextLevel();
        shell.SetCachedCompleteStreak();
    }
    ShowStatus("Level complete!");
    const int board = generation;
    Tween::Delay(this, config ? config->timeDelayShowComplete : 0.5f, [this, board] {
        // Stops here if the level was left or started again during the wait, so no logo or popup
        // appears over another board.
        if (board != generation || !isCompleteLevel) return;
        WaterSortShell& current = WaterSortShell::Current();
        if (!useCustomWaterStreak) {
            WSEvent::OnLockIngame(false);
            current.ShowWinLogo(Callback<>(this, &WaterSortManager::OnPreCompletePopupDone));
            return;
        }
        GameLog::Info("Level Complete!", LogTag::Gameplay);
        {
            // The braces end the joint save before the popup is opened.
            const zelto::LocalData::Together together;
            current.AddWaterStreak(1);
            current.SetNextLevel();
        }
        // `level` is still the level just won, although the shell has been moved on to the next.
        current.ShowCompleteLevelPopup(level, combo.TotalScore());
    }).Unscaled();
}

// Reads the streak as the rung being played, so it has to run before that rung is counted as won.
// On a ladder of 5 prizes, a streak of 4 gives 4 + 1 = 5 and records a full streak; a streak of 3
// records only the round.
void WaterSortManager::RecordDailyQuests() {
    using Feature::DailyQuest::DailyQuestService;
    using Feature::Streak::StreakGameSession;
    const int mode = StreakGameSession::selectedMode;
    DailyQuestService::RecordMiniGameRoundCompleted(GameModeEnum::WaterSort, mode, 1);
    const Feature::Streak::StreakConfig* streak = Feature::Streak::StreakConfig::Ins();
    // The rung this win takes is the ladder's last.
    if (streak && streak->GetPrizes(GameModeEnum::WaterSort, mode).size() ==
                      static_cast<size_t>(StreakGameSession::currentStreak + 1)) {
        DailyQuestService::RecordFullStreak(GameModeEnum::WaterSort, mode, 1);
    }
}

// Both ways out of the streak screen complete the current tier. The first then claims the
// threshold, and the second goes on to the next game.
void WaterSortManager::OnPreCompletePopupDone() {
    GameLog::Info("Level Complete!", LogTag::Gameplay);
    WaterSortShell& shell = WaterSortShell::Current();
    shell.ShowCompleteStreak(Callback<>(this,
                                        [] {
                                            WaterSortShell& current = WaterSortShell::Current();
                                            current.CompleteCurrentTier();
                                            current.ClaimCurrentThreshold(true);
                                        }),
                             Callback<>(this, [] {
                                 WaterSortShell::Current().CompleteCurrentTier();
                                 // Looked up when the button is pressed, so a manager that has
                                 // gone by then is simply not called.
                                 if (WaterSortManager* manager = WaterSortManager::Ins()) manager->OnPlayButtonClick();
                             }));
}

// Cancels the countdown and tells listeners even if none was running. Setting logShow to -1 makes
// the next countdown run its early test on its first frame.
void WaterSortManager::ResetCheckLevelFail() {
    needCheckLevelFail = false;
    currentCDLevelFail = 0;
    logShow = -1;
    WSEvent::OnPouring(IsPouring());
    WSEvent::OnGameCheckingLevelFail(false);
}

// Starts the wait from zero each time, so the full delay is measured from the latest event that
// asked for it.
void WaterSortManager::DoNeedCheckLevelFail() {
    ResetCheckLevelFail();
    needCheckLevelFail = true;
}

void WaterSortManager::PreCheckFailLevel() {
    if (isTestingLevel || isCompleteLevel) return;
    // True from the board calls the countdown off early. Otherwise the countdown goes on, and
    // CheckFailLevel gives the verdict when it ends.
    if (board.PreCheckFail()) {
        ResetCheckLevelFail();
        WSEvent::OnPouring(IsPouring());
        return;
    }
    GameLog::Fail("Wait Check Game Over", LogTag::Gameplay);
}

void WaterSortManager::CheckFailLevel() {
    // Nothing is lost by giving up during a pour, because EndPour starts the countdown again.
    if (isTestingLevel || isCompleteLevel || IsPouring()) return;
    switch (board.CheckFail()) {
        case FailCheck::Uncovering:
            // Re-armed: the lift's end would otherwise leave a dead board open.
            DoNeedCheckLevelFail();
            return;
        case FailCheck::Move:
            WSEvent::OnPouring(IsPouring());
            return;
        case FailCheck::Lost:
            LoseLevel();
            return;
    }
}

// Leaves isCompleteLevel false, so the same board can go on after an extra tube: BoosterFullTube
// refuses once a level is complete.
void WaterSortManager::LoseLevel() {
    GameLog::Fail("Game Over", LogTag::Gameplay);
    ShowStatus("No moves left");
    WaterSortShell& shell = WaterSortShell::Current();
    shell.OnLevelFail();
    if (!useCustomWaterStreak) {
        shell.ShowFailedLevelPopup();
        return;
    }
    shell.ShowFailedLevelWSPopup(Callback<>(this, [] { WaterSortShell::Current().LevelFailTryAgain(); }),
                                 Callback<>(this, [] {
                                     WaterSortShell& current = WaterSortShell::Current();
                                     current.ResetWaterStreak();
                                     current.BackToLobby();
                                 }));
}

bool WaterSortManager::BoosterUndo() {
    // When the board has nothing to take back, selection, countdown and drawings stay as they are.
    if (!board.BoosterUndo()) return false;
    ResetCheckLevelFail();
    Unselect();
    RedrawAll();
    // Completion closed the caps through the drawings, so each is brought back in line with its
    // restored model here.
    for (const TubeModel& model : board.Tubes()) {
        if (const Ref<TubeModelHandler> drawing =
                tubes.contains(model.id) ? tubes[model.id]->ModelHandler() : nullptr) {
            drawing->UpdateCapUndo(model);
        }
    }
    // The board before a pour had that pour: the lost test waits for the next one.
    return true;
}

// Only arms the shuffle. The tube is picked later in HandleTubeClick, and the mode ends there or
// in ExitShuffle. Refused during a pour, after a win or without tubes.
bool WaterSortManager::BoosterShuffle() {
    if (isCompleteLevel || IsPouring() || tubes.empty()) return false;
    // A raised tube stays raised under the overlay: the pick, or a tap beside the tubes, lowers it.
    isChooseShuffle = true;
    if (filterBlack) filterBlack->SetActive(true);
    ResetCheckLevelFail();
    ShowStatus("Tap a tube to shuffle");
    return true;
}

void WaterSortManager::ExitShuffle() {
    // With no shuffle armed this does nothing, so PlayGame and ClearLevel can both call it without
    // asking.
    if (!isChooseShuffle) return;
    Unselect();
    if (filterBlack) filterBlack->SetActive(false);
    isChooseShuffle = false;
    ShowStatus("");
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->DoShuffleEnd(false);
    WSEvent::OnPouring(IsPouring());
    // Restarts the lost test that BoosterShuffle stopped. Without tubes there is nothing to judge.
    if (!tubes.empty()) DoNeedCheckLevelFail();
}

bool WaterSortManager::CanBoosterTube(bool isFull) const {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    // The 15 stands in for the config's tube total when there is no config.
    return board.CanBoosterTube(isFull, config ? config->totalTubes : 15, HeightBoosterTube());
}

bool WaterSortManager::BoosterFullTube() {
    if (isCompleteLevel || IsPouring() || tubes.empty() || !CanBoosterTube(true)) return false;
    AddFullTubeEmpty();
    // A countdown begun before the new tube arrived is dropped; the end of the next pour starts
    // another.
    ResetCheckLevelFail();
    return true;
}

void WaterSortManager::AddFullTubeEmpty() {
    // Checked before the model is touched, since a tube added there could get no drawing without a
    // layout to hold it.
    if (!curLayoutTubes) return;
    const int newId = board.AddFullTubeEmpty(HeightBoosterTube());
    WaterSortShell::Current().PlaySfx("tube_down_sfx");
    // A height below kMaxCapacity may find no skin prefab, and MakeTube then halves the plain
    // tube.
    const Ref<TubeController> tube = MakeTube(HeightBoosterTube());
    tube->SetId(newId);
    tubes[newId] = tube;
    // The new tube is registered and placed before its layers are set up, in the same order as in
    // BuildBoard.
    LayOut();
    if (const TubeModel* model = board.Find(newId)) {
        tube->SetUpBlockers(*model, WaterSortConfig::Ins(), UserProperty::PaletteId());
        tube->Setup(*model, WaterSortConfig::Ins(), UserProperty::PaletteId());
    }
}

void WaterSortManager::UndoClick() {
    // The button goes through BoosterManager and does not call BoosterUndo itself; the two buttons
    // below work likewise.
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->DoUndo();
}

void WaterSortManager::ShuffleClick() {
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->DoShuffle();
}

void WaterSortManager::TubeClick() {
    if (const Ref<BoosterManager> boosters = BoosterManager::Ins()) boosters->DoTube();
}

void WaterSortManager::CheatCompleteLevel() {
    // True only once a board is in place, and cleared here, so a second call has no effect until
    // PlayGame has prepared another.
    if (!canNextLevel) return;
    canNextLevel = false;
    // Set by hand because this path skips CheckCompleteLevel, and the delayed steps of the ending
    // test the flag.
    isCompleteLevel = true;
    CompleteLevelHandle();
}

void WaterSortManager::CheatNextLevel() {
    WaterSortShell& shell = WaterSortShell::Current();
    shell.SetNextLevel();
    PlayGame(shell.UserLevel(), shell.UserTubeId(), false);
}

void WaterSortManager::CheatPreviousLevel() {
    WaterSortShell& shell = WaterSortShell::Current();
    shell.SetPreviousLevel();
    PlayGame(shell.UserLevel(), shell.UserTubeId(), false);
}

void WaterSortManager::CheatFailLevel() {
    LoseLevel();
}

void WaterSortManager::CheatReplayLevel() {
    ClearLevel();
    // ClearLevel leaves the level, the skin and the test flag alone, so they still describe the
    // game to repeat.
    PlayGame(level, tubeId, isTestingLevel);
}

void WaterSortManager::PlayLevelTest() {
    // Level 1 with skin 1 as a test: with the last argument true, neither the win check nor the
    // lost check ends the board.
    PlayGame(1, 1, true);
}

void WaterSortManager::ShowStatus(std::string_view text) {
    // The label is optional, and an empty text clears the line.
    if (statusLabel) statusLabel->SetText(text);
}

} // namespace CoreKavo
