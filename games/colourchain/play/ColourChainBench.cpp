#include "games/colourchain/play/ColourChainBench.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/SceneFields.h"
#include "engine/views/Popups.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/play/GameController.h"

namespace ZMR {

REGISTER_CLASS(ColourChainBench);

void ColourChainBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("level", level);
}

void ColourChainBench::OnStart() {
    Play(level);
}

void ColourChainBench::Play(int number) {
    GameController* game = GameController::Ins();
    if (!game) return;
    level = std::max(1, number);
    // The bench plays the level it is asked for: the saved level follows it, so that a win moves on by one.
    if (ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get()) {
        save->Level = level;
        save->curLevelConfig = nullptr;
    }
    Popups::HideAll(Pace::Instant);
    game->ResetGame();
    game->ClearWaveRewards();
    game->HandleEndLevel();
    game->PrepareGame(level);
}

void ColourChainBench::OnUpdate() {
    const GameController* game = GameController::Ins();
    const ZMR_UserSaveData* save = ZMR_UserSaveData::Ins().Get();
    // A win from the popups moves the bench on with the saved level.
    if (game && save && game->IsPrepared()) level = game->LevelNumber();
    if (Input::GetKeyDown(Key::N)) Play(level + 1);
    if (Input::GetKeyDown(Key::P)) Play(level - 1);
    if (Input::GetKeyDown(Key::R)) Play(level);
}

} // namespace ZMR
