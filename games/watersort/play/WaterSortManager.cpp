#include "games/watersort/play/WaterSortManager.h"

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/render/BoxCollider.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/rules/LevelChoice.h"
#include "games/watersort/rules/TubeRows.h"

namespace CoreKavo {

REGISTER_CLASS(WaterSortManager);

namespace {

WaterSortManager* instance = nullptr;

constexpr float LiftSeconds = 0.2f;
constexpr float PourSeconds = 0.45f;
constexpr float BackSeconds = 0.25f;
// The source's mouth stands this far above and beside the target's.
constexpr Vec3 OverMouth(0.9f, 2.6f, 0);

} // namespace

WaterSortManager* WaterSortManager::Ins() {
    return instance;
}

void WaterSortManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("useCustomWaterStreak", useCustomWaterStreak);
    f.Optional("delayCheckLevelFail", delayCheckLevelFail);
    f.Required("tubePrefab", tubePrefab);
    f.Optional("camera", camera);
    f.Optional("levelLabel", levelLabel);
    f.Optional("statusLabel", statusLabel);
    f.Optional("tutorialHand", tutorialHand);
    f.Optional("startLevel", startLevel);
    f.Optional("paletteId", paletteId);
    f.Action("UndoClick", &WaterSortManager::UndoClick);
    f.Action("ShuffleClick", &WaterSortManager::ShuffleClick);
    f.Action("TubeClick", &WaterSortManager::TubeClick);
    f.Action("NextLevelClick", &WaterSortManager::NextLevelClick);
    f.Action("PreviousLevelClick", &WaterSortManager::PreviousLevelClick);
    f.Action("ReplayClick", &WaterSortManager::ReplayClick);
}

void WaterSortManager::OnCreate() {
    instance = this;
    HideHand();
}

void WaterSortManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void WaterSortManager::PlayGame(int levelNumber, int tubeId, bool isTesting) {
    level = ClampLevel(levelNumber);
    GameLog::Info(fmt::format("KAVO - Level: {}, Level Loop: {}", levelNumber, level));
    countStep = 0;
    // An armed shuffle of the level left behind ends here, so the boosters work on the next.
    ExitShuffle();
    ResetCheckLevelFail();
    HideHand();
    ClearLevel();
    isTestingLevel = isTesting;
    const WaterSortConfig* config = WaterSortConfig::Ins();
    LevelChoice choice;
    choice.isTesting = isTesting;
    choice.levelTest = config ? &config->levelTest : nullptr;
    choice.savedLevel = level;
    choice.levelTutGroup = config ? config->levelTutGroup : 4;
    choice.level = level;
    levelConfig =
        ChooseLevel(choice, [config](int id) { return config ? config->FindLevel(id) : nullptr; }, Random::Rules());
    if (!levelConfig) {
        GameLog::Error(fmt::format("No level {} in WaterSortConfig", level), LogTag::Gameplay);
        ShowStatus("No such level");
        return;
    }
    BuildBoard(*levelConfig);
    ShowHandLevel1();
    if (levelLabel) levelLabel->SetText(fmt::format("Level {}", level));
    ShowStatus("");
}

void WaterSortManager::ClearLevel() {
    ++generation;
    isCompleteLevel = false;
    selected = -1;
    board.Clear();
    tubes.clear();
    if (layout) layout->Destroy();
    layout = nullptr;
}

void WaterSortManager::BuildBoard(const LevelDetailConfig& config) {
    board.Build(config);
    layout = Node::Create("Layout", GetNode());
    for (const TubeModel& model : board.Tubes()) {
        const Ref<TubeController> tube = tubePrefab.Instantiate(layout);
        tube->SetId(model.id);
        tubes[model.id] = tube;
    }
    LayOut(false);
    RedrawAll();
}

void WaterSortManager::LayOut(bool glide) {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    const int count = static_cast<int>(tubes.size());
    RowDistributionAsset fallback;
    const RowDistributionAsset& rows = config ? config->rowDistributionConfig : fallback;
    const RowDistributionDetail* split = nullptr;
    if (levelConfig && levelConfig->overrideTubeRows) {
        const auto found = std::ranges::find(levelConfig->splitRows, count, &RowDistributionDetail::id);
        if (found != levelConfig->splitRows.end()) split = &*found;
    }
    if (!split) split = rows.Find(count);
    RowDistributionDetail proposed;
    if (!split || split->Total() < count) {
        GameLog::Warn(fmt::format("No row split for {} tubes: rows are proposed", count), LogTag::Gameplay);
        proposed.rows = Distribute(count, rows.maxPerRow);
        proposed.layoutId = split ? split->layoutId : -1;
        split = &proposed;
    }
    const LayoutCameraDetail* geometry = rows.FindLayout(split->layoutId);
    if (!geometry && !rows.layouts.empty()) geometry = &rows.layouts.front();
    const Vec2 space = geometry ? geometry->space : Vec2{2.1f, 5.8f};
    const std::vector<std::optional<Vec3>> places = PlaceTubes(*split, space, count);
    int index = 0;
    for (auto& [id, tube] : tubes) {
        if (const std::optional<Vec3>& place = places[static_cast<size_t>(index++)]) {
            if (glide) {
                tube->SetHome(tube->GetNode().LocalPosition());
                Tween::LocalMove(tube->GetNode(), *place, 0.3f);
            }
            tube->SetHome(*place);
        }
    }
    if (camera) {
        const CameraFit fit = FitFixed(rows, split, false, camera->GetNode().Position().z);
        camera->orthographicSize = fit.size;
        camera->GetNode().SetPosition(fit.position);
    }
}

void WaterSortManager::Redraw(int tubeId) {
    const auto found = tubes.find(tubeId);
    const TubeModel* model = board.Find(tubeId);
    if (found != tubes.end() && model) found->second->Show(*model, WaterSortConfig::Ins(), paletteId);
}

void WaterSortManager::RedrawAll() {
    for (const TubeModel& model : board.Tubes()) Redraw(model.id);
}

void WaterSortManager::OnUpdate() {
    if (isCompleteLevel || tubes.empty()) return;
    if (Input::PointerDown() && !Popups::AnyVisible() && Camera::Main()) {
        const std::optional<RayHit> hit =
            BoxCollider::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()));
        Ref<Node> node = hit ? Ref<Node>(&hit->collider->GetNode()) : nullptr;
        Ref<TubeController> tube;
        for (; node && !tube; node = node->Parent()) tube = node->Get<TubeController>();
        if (tube) {
            HandleTubeClick(tube->Id());
        } else if (isChooseShuffle && !hit) {
            ExitShuffle();
            DoNeedCheckLevelFail();
        }
    }
    if (needCheckLevelFail && !isTestingLevel) {
        currentCDLevelFail += Time::Delta();
        if (currentCDLevelFail >= delayCheckLevelFail) {
            ResetCheckLevelFail();
            CheckFailLevel();
        }
    }
}

void WaterSortManager::ShowHandLevel1() {
    if (!tutorialHand || level > 1 || tubes.empty()) return;
    const Ref<TubeController> last = tubes.rbegin()->second;
    tutorialHand->SetPosition(last->GetNode().Position() + Vec3(0.5f, -1.2f, -1));
    tutorialHand->SetActive(true);
}

void WaterSortManager::HideHand() {
    if (tutorialHand) tutorialHand->SetActive(false);
}

void WaterSortManager::Select(int tubeId) {
    HideHand();
    selected = tubeId;
    tubes[tubeId]->SetSelected(true);
}

void WaterSortManager::Unselect() {
    if (selected >= 0 && tubes.contains(selected)) tubes[selected]->SetSelected(false);
    selected = -1;
}

void WaterSortManager::HandleTubeClick(int tubeId) {
    TubeModel* tapped = board.Find(tubeId);
    if (!tapped) return;
    if (tapped->IsTubeCompleted()) {
        GameLog::Info(fmt::format("Tube_{} is complete", tubeId), LogTag::Gameplay);
        return;
    }
    if (isChooseShuffle) {
        Unselect();
        ExitShuffle();
        if (board.UserChooseShuffleTube(tubeId, Random::Rules())) {
            ++boostersUsed;
            Redraw(tubeId);
        }
        DoNeedCheckLevelFail();
        return;
    }
    if (selected < 0) {
        if (!tapped->CanBeSelectedAsSource()) return;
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
    if (board.PourAmount(selected, tubeId) > 0) {
        const int from = selected;
        Unselect();
        StartPour(from, tubeId);
        return;
    }
    Unselect();
    if (tapped->CanBeSelectedAsTarget() && tapped->CanBeSelectedAsSource() && !tapped->IsEmpty()) Select(tubeId);
}

void WaterSortManager::StartPour(int from, int to) {
    board.Pour(from, to);
    ResetCheckLevelFail();
    const Ref<TubeController> source = tubes[from];
    const Ref<TubeController> target = tubes[to];
    const bool toTheLeft = target->Home().x < source->Home().x;
    const Vec3 over = target->Home() + Vec3(toTheLeft ? OverMouth.x : -OverMouth.x, OverMouth.y, -0.5f);
    const float tilt = toTheLeft ? 70.0f : -70.0f;
    const int pour = generation;
    // The tweens and calls belong to the source's node: a cleared board takes them with it.
    Tween::LocalMove(source->GetNode(), over, LiftSeconds)
        .Then(Tween::LocalRotate(source->GetNode(), {0, 0, tilt}, PourSeconds))
        .ThenCall(&source->GetNode(),
                  [this, pour, from, to] {
                      if (pour == generation) {
                          Redraw(from);
                          Redraw(to);
                      }
                  })
        .Then(Tween::LocalRotate(source->GetNode(), {0, 0, 0}, BackSeconds))
        .Then(Tween::LocalMove(source->GetNode(), source->Home(), BackSeconds))
        .ThenCall(&source->GetNode(), [this, pour, from, to] { EndPour(pour, from, to); });
}

void WaterSortManager::EndPour(int pour, int from, int to) {
    if (pour != generation) return;
    ++countStep;
    board.EndPourOut(from);
    const ReceiveEnd end = board.EndReceive(to);
    for (const int lifting : end.uncovering) board.EndUncover(lifting);
    for (TubeModel& tube : board.Tubes()) {
        if (tube.state == TubeState::OpenChain) board.EndOpenChain(tube.id);
    }
    RedrawAll();
    if (board.PoursInFlight() > 0) return;
    CheckCompleteLevel();
    if (!isCompleteLevel) DoNeedCheckLevelFail();
}

void WaterSortManager::CheckCompleteLevel() {
    if (isTestingLevel || !board.CheckIsLevelCompleted()) return;
    isCompleteLevel = true;
    board.isCompleteLevel = true;
    ResetCheckLevelFail();
    GameLog::Success(fmt::format("Level {} complete in {} pours", level, countStep), LogTag::Gameplay);
    const WaterSortConfig* config = WaterSortConfig::Ins();
    const int tutorial = config ? config->levelTutGroup : 4;
    if (level < tutorial) {
        ShowStatus("Well done!");
        Tween::Delay(this, config ? config->timeDelayNextTut + 0.5f : 1, [this] { PlayGame(level + 1, 0, false); });
        return;
    }
    ShowStatus("Level complete!");
    onLevelWon(level);
}

void WaterSortManager::ResetCheckLevelFail() {
    needCheckLevelFail = false;
    currentCDLevelFail = 0;
}

void WaterSortManager::DoNeedCheckLevelFail() {
    ResetCheckLevelFail();
    needCheckLevelFail = true;
}

void WaterSortManager::CheckFailLevel() {
    if (isTestingLevel || isCompleteLevel || IsPouring()) return;
    switch (board.CheckFail()) {
        case FailCheck::Uncovering:
            DoNeedCheckLevelFail();
            return;
        case FailCheck::Move:
            return;
        case FailCheck::Lost:
            GameLog::Fail(fmt::format("Level {} lost", level), LogTag::Gameplay);
            ShowStatus("No moves left");
            onLevelLost(level);
            return;
    }
}

bool WaterSortManager::BoosterUndo() {
    if (!board.BoosterUndo()) return false;
    ++boostersUsed;
    ResetCheckLevelFail();
    Unselect();
    RedrawAll();
    DoNeedCheckLevelFail();
    return true;
}

bool WaterSortManager::BoosterShuffle() {
    if (isCompleteLevel || IsPouring() || tubes.empty()) return false;
    Unselect();
    isChooseShuffle = true;
    ShowStatus("Pick a tube to shuffle");
    return true;
}

void WaterSortManager::ExitShuffle() {
    if (!isChooseShuffle) return;
    isChooseShuffle = false;
    ShowStatus("");
}

bool WaterSortManager::BoosterFullTube() {
    const WaterSortConfig* config = WaterSortConfig::Ins();
    if (isCompleteLevel || IsPouring() || !board.CanBoosterTube(true, config ? config->totalTubes : 15, 1)) {
        return false;
    }
    const int tubeId = board.AddFullTubeEmpty(1);
    const Ref<TubeController> tube = tubePrefab.Instantiate(layout);
    tube->SetId(tubeId);
    tube->GetNode().SetLocalScale({1, 0.5f, 1});
    tubes[tubeId] = tube;
    ++boostersUsed;
    LayOut(true);
    Redraw(tubeId);
    DoNeedCheckLevelFail();
    return true;
}

void WaterSortManager::ShowStatus(std::string_view text) {
    if (statusLabel) statusLabel->SetText(text);
}

void WaterSortManager::NextLevelClick() {
    PlayGame(level + 1, 0, false);
}

void WaterSortManager::PreviousLevelClick() {
    PlayGame(level - 1, 0, false);
}

void WaterSortManager::ReplayClick() {
    PlayGame(level, 0, false);
}

} // namespace CoreKavo
