/*
 * Turns clicks on the debug panel into changes to saved data or calls on the running game. Level,
 * boosters and the VIP stat are written straight to their stores, while whatever touches the level
 * in play goes through the single ICheatGame pointer set by SetCheatGame and is skipped while that
 * is null. Handlers with an input field parse it through Read and WholeNumber first, so empty or
 * malformed text changes nothing.
 */
#include "games/colourchain/cheats/CheatManager.h"

#include <charconv>

#include <fmt/format.h>

#include "app/shell/player/UserProperty.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/TextField.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/colourchain/boosters/BoosterConfig.h"
#include "games/colourchain/level/SaveData.h"
#include "games/colourchain/streak/StreakGameSession.h"

namespace ZMR {

REGISTER_CLASS(CheatManager);

namespace {

// Not owned. The handlers test only for null, so whoever installs a game must set null here before
// that object is destroyed.
ICheatGame* installedGame = nullptr;

} // namespace

void SetCheatGame(ICheatGame* game) {
    installedGame = game;
}

// Trims spaces only, then requires the whole remainder to be one number: " 12 " gives 12 and "-3"
// gives -3, while "+5", "1.5" and "1 2" give none.
std::optional<int> WholeNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    // One past the last character that is not a space, since from_chars takes a half-open range.
    const char* end = text.data() + last + 1;
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Both tests are needed: a number too large for int sets error, whereas "12a" parses as 12
    // without error and is caught only because stop falls short of end.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

void CheatManager::Describe(Fields& f) {
    Component::Describe(f);
    // Required because OnStart and OnLateUpdate use it without a test; the optional references
    // below are tested before use.
    f.Required("CheatGO", CheatGO);
    f.Optional("CheatContainer", CheatContainer);
    f.Optional("LevelInputField", LevelInputField);
    f.Optional("TurnInputField", TurnInputField);
    f.Optional("BombInputField", BombInputField);
    f.Optional("RocketInputField", RocketInputField);
    f.Optional("ShuffleInputField", ShuffleInputField);
    f.Optional("levelText", levelText);
    f.Action("OnCheatButtonClick", &CheatManager::OnCheatButtonClick);
    f.Action("OnCheatVipButtonClick", &CheatManager::OnCheatVipButtonClick);
    f.Action("OnCheatRestartButtonClick", &CheatManager::OnCheatRestartButtonClick);
    f.Action("OnCheatLevelButtonClick", &CheatManager::OnCheatLevelButtonClick);
    f.Action("OnCheatTurnButtonClick", &CheatManager::OnCheatTurnButtonClick);
    f.Action("OnCheatBombButtonClick", &CheatManager::OnCheatBombButtonClick);
    f.Action("OnCheatRocketButtonClick", &CheatManager::OnCheatRocketButtonClick);
    f.Action("OnCheatShuffleButtonClick", &CheatManager::OnCheatShuffleButtonClick);
    f.Action("OnCheatNextWaveButtonClick", &CheatManager::OnCheatNextWaveButtonClick);
    f.Action("OnCheatNextLevelButtonClick", &CheatManager::OnCheatNextLevelButtonClick);
    f.Action("OnCheatLoseButtonClick", &CheatManager::OnCheatLoseButtonClick);
}

void CheatManager::OnStart() {
    // The panel and its button are there only under a profile that allows cheats.
    CheatGO->SetActive(zelto::GlobalConfig::Ins()->CheatEnabled());
    // Starts closed whatever the scene holds, so the first click on the cheat button opens it.
    if (CheatContainer) CheatContainer->SetActive(false);
}

void CheatManager::OnUpdate() {
    if (levelText) {
        // Rebuilt on every update, so a level or streak changed elsewhere shows without any event.
        levelText->SetText(
            fmt::format("Level {0} / Streak {1}", ZMR_UserSaveData::Ins()->Level, StreakGameSession::CurrentStreak));
    }
}

void CheatManager::OnLateUpdate() {
    // Over whatever else its canvas shows.
    if (CheatGO->IsActive()) CheatGO->SetAsLastSibling();
}

// A field that the scene does not bind reads as none, just like text that is no number.
std::optional<int> CheatManager::Read(const Ref<TextField>& field) {
    return field ? WholeNumber(field->Text()) : std::nullopt;
}

void CheatManager::OnCheatButtonClick() {
    if (CheatContainer) CheatContainer->SetActive(!CheatContainer->IsActiveSelf());
}

void CheatManager::OnCheatVipButtonClick() {
    // Any value but 0 goes back to 0, so the stat toggles between 0 and 1.
    UserProperty::Vip.Set(UserProperty::Vip() == 0 ? 1 : 0);
}

void CheatManager::OnCheatRestartButtonClick() {
    if (installedGame) installedGame->ReplaySavedLevel();
}

void CheatManager::OnCheatLevelButtonClick() {
    const std::optional<int> level = Read(LevelInputField);
    if (!level) return;
    // The level is stored and saved before the replay, because ReplaySavedLevel prepares whatever
    // level the save holds. With no game installed the new level is still saved.
    ZMR_UserSaveData::Ins()->Level = *level;
    ZMR_UserSaveData::Ins()->Save();
    if (installedGame) installedGame->ReplaySavedLevel();
}

void CheatManager::OnCheatTurnButtonClick() {
    if (const std::optional<int> moves = Read(TurnInputField); moves && installedGame) installedGame->SetTurn(*moves);
}

void CheatManager::OnCheatBombButtonClick() {
    if (const std::optional<int> amount = Read(BombInputField)) BoosterSaveData::Ins()->Add(BoostType::BOMB, *amount);
}

void CheatManager::OnCheatRocketButtonClick() {
    if (const std::optional<int> amount = Read(RocketInputField)) {
        BoosterSaveData::Ins()->Add(BoostType::ROCKET, *amount);
    }
}

void CheatManager::OnCheatShuffleButtonClick() {
    if (const std::optional<int> amount = Read(ShuffleInputField)) {
        // The shuffle field and its button grant COLOR_BLAST, the booster type used for them here.
        BoosterSaveData::Ins()->Add(BoostType::COLOR_BLAST, *amount);
    }
}

void CheatManager::OnCheatNextWaveButtonClick() {
    if (installedGame) installedGame->CheatNextWave();
}

void CheatManager::OnCheatNextLevelButtonClick() {
    if (installedGame) installedGame->CheatNextLevel();
}

void CheatManager::OnCheatLoseButtonClick() {
    if (installedGame) installedGame->CheatLoseLevel();
}

} // namespace ZMR
