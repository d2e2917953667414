/*
 * Turns the testers' clicks and typed text into calls on the running game. OnCreate wires the
 * buttons and input rows only in debug mode, and the wired flag keeps the later lifecycle steps
 * idle otherwise. OnEnable follows the game's level and ladder events to keep two labels current,
 * and OnDisable lets them go. Each action then checks the state it needs; text is trimmed and
 * parsed before it reaches the game or a booster.
 */
#include "games/screwpuzzle/cheats/CheatManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/TextField.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/screwpuzzle/ads/AdsController.h"
#include "games/screwpuzzle/boosters/BoosterManager.h"
#include "games/screwpuzzle/boosters/HighlightableUI.h"
#include "games/screwpuzzle/gameplay/HZGameplay.h"
#include "games/screwpuzzle/shell/HZManager.h"
#include "games/screwpuzzle/tools/Tool.h"

namespace HZ {

REGISTER_CLASS(CheatInputField);
REGISTER_CLASS(CheatDropdownWithInputField);
REGISTER_CLASS(CheatManager);

namespace {

void Error(std::string_view text) {
    Log::Error("HZ Cheat Error: {}", text);
}

void Note(std::string_view text) {
    Log::Info("HZ Cheat Log: {}", text);
}

} // namespace

void CheatInputField::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("inputField", inputField);
    f.Required("submitBtn", submitBtn);
}

void CheatInputField::OnCreate() {
    submitBtn->onClick.Add(this, [this] {
        // Read once per click, so each callback gets the same text, in the order of registration.
        const std::string text = inputField->Text();
        for (const auto& callback : onSubmitAction) callback(text);
    });
}

void CheatDropdownWithInputField::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("dropdown", dropdown);
    f.Required("inputField", inputField);
    f.Required("submitBtn", submitBtn);
}

// Works as the plain input row does, but hands over the chosen option's index along with the text.
void CheatDropdownWithInputField::OnCreate() {
    submitBtn->onClick.Add(this, [this] {
        const int index = dropdown->Value();
        const std::string text = inputField->Text();
        for (const auto& callback : onSubmitAction) callback(index, text);
    });
}

void CheatDropdownWithInputField::InitDropdownOptions(std::vector<std::string> names) {
    // Counted before the names are moved away, as the list's height needs it: five boosters give 5
    // x 15 = 75 points.
    const size_t count = names.size();
    dropdown->SetOptions(std::move(names));
    // The list's content is 15 points per option high, as wide as its template.
    if (const Ref<Node> list = dropdown->GetNode().FindChild("List")) {
        if (const Ref<Node> content = list->FindDescendant("Content"))
            content->SetSizeDelta(Vec2(content->SizeDelta().x, 15.0f * static_cast<float>(count)));
    }
}

void CheatManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("cheatPanel", cheatPanel);
    f.Required("cheatBtn", cheatBtn);
    f.Required("completeBtn", completeBtn);
    f.Required("winBtn", winBtn);
    f.Required("lossBtn", lossBtn);
    f.Required("toggleTimeBtn", toggleTimeBtn);
    f.Required("to15sBtn", to15sBtn);
    f.Required("levelText", levelText);
    f.Required("setLevelInputField", setLevelInputField);
    f.Required("restartBtn", restartBtn);
    f.Required("winStreakStepText", winStreakStepText);
    f.Required("setWinStreakStepInputField", setWinStreakStepInputField);
    f.Required("setBoosterQtyInputField", setBoosterQtyInputField);
    f.Required("toggleAdsBtn", toggleAdsBtn);
}

void CheatManager::OnCreate() {
    // With the node inactive and wired still false, OnStart and OnEnable have nothing to do even
    // if something activates the node later.
    if (!Tool::IsDebugMode()) {
        GetNode().SetActive(false);
        return;
    }
    wired = true;
    cheatBtn->onClick.Add(this, &CheatManager::OnCheatBtnClicked);
    completeBtn->onClick.Add(this, &CheatManager::Complete);
    winBtn->onClick.Add(this, &CheatManager::Win);
    lossBtn->onClick.Add(this, &CheatManager::Loss);
    toggleTimeBtn->onClick.Add(this, &CheatManager::ToggleTime);
    to15sBtn->onClick.Add(this, &CheatManager::To15s);
    restartBtn->onClick.Add(this, &CheatManager::Restart);
    toggleAdsBtn->onClick.Add(this, &CheatManager::ToggleShowAds);
    setLevelInputField->Register([this](const std::string& text) { SetLevel(text); });
    setWinStreakStepInputField->Register([this](const std::string& text) { SetWinStreakStep(text); });
    setBoosterQtyInputField->Register([this](int index, const std::string& text) { SetBoosterQty(index, text); });
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    // Without a global config, or with its ads off, the button that opens the panel is hidden; the
    // panel's own controls are wired all the same.
    cheatBtn->GetNode().SetActive(config && config->adsEnabled);
}

void CheatManager::OnStart() {
    if (!wired) return;
    // SetBoosterQty casts the position in this list to BoosterType, so the order of the names must
    // follow that enum's values.
    setBoosterQtyInputField->InitDropdownOptions({"UNDO", "UNSCREW", "FREEZE", "HAMMER", "LIGHTNING"});
}

void CheatManager::OnEnable() {
    if (!wired) return;
    // The panel starts closed at each enable, whatever it was when last disabled.
    cheatPanel->SetActive(false);
    Follow();
}

void CheatManager::OnDisable() {
    Unfollow();
}

// Subscribes to the current game and fills both labels. With no manager or no gameplay yet, game
// stays null, and the actions that need it refuse until the next enable.
void CheatManager::Follow() {
    // Drops an earlier subscription first, so a repeated call never leaves two listeners or one on
    // an old game.
    Unfollow();
    const Ref<HZManager> manager = HZManager::Ins();
    if (!manager || !manager->GameplayManager()) return;
    game = manager->GameplayManager();
    game->OnLoadGameEvent.Add(this, [this] {
        // The ladder is set up again at each load: follow the new one.
        game->GetWinStreak().OnCurrentStepChangedEvent.Remove(this);
        // The removal just before keeps this to one listener if the load kept the same ladder
        // object.
        game->GetWinStreak().OnCurrentStepChangedEvent.Add(this, &CheatManager::RefreshStep);
        RefreshStep();
    });
    game->OnLevelChangedEvent.Add(this, &CheatManager::RefreshLevel);
    game->GetWinStreak().OnCurrentStepChangedEvent.Add(this, &CheatManager::RefreshStep);
    // The events only tell of later changes, so the present values are written here.
    RefreshLevel();
    RefreshStep();
}

// Takes off each listener that Follow added, then forgets the game; a second call finds null and
// returns.
void CheatManager::Unfollow() {
    if (!game) return;
    game->OnLoadGameEvent.Remove(this);
    game->OnLevelChangedEvent.Remove(this);
    game->GetWinStreak().OnCurrentStepChangedEvent.Remove(this);
    game = nullptr;
}

void CheatManager::RefreshLevel() {
    if (game) levelText->SetText(fmt::format("Current: {}", game->Level()));
}

void CheatManager::RefreshStep() {
    if (game) winStreakStepText->SetText(fmt::format("Step: {}", game->GetWinStreak().CurrentStep()));
}

// True in the PLAYING state alone: the menu and every other state count as not in play.
bool CheatManager::InPlay() {
    const Ref<HZManager> manager = HZManager::Ins();
    return manager && manager->State() == GameState::PLAYING;
}

void CheatManager::OnCheatBtnClicked() {
    cheatPanel->SetActive(!cheatPanel->IsActiveSelf());
}

// Complete, Win, Loss and To15s do nothing outside play and log nothing, unlike Restart and
// SetLevel, which report an error.
void CheatManager::Complete() {
    if (InPlay() && game) game->Complete();
}

void CheatManager::Win() {
    if (InPlay() && game) game->CheatWin();
}

void CheatManager::Loss() {
    if (InPlay() && game) game->LossTemp();
}

void CheatManager::ToggleTime() {
    // Also refused while the highlight camera is on, when the board is waiting for a booster's
    // pick.
    if (!InPlay() || !game || HighlightCanvas::IsOn()) return;
    game->ToggleTime();
    // The state is read after the toggle, so the note tells the new one.
    Note(game->IsCheatPauseTime() ? "the timer is stopped" : "the timer runs");
}

void CheatManager::To15s() {
    if (InPlay() && game) game->SetTimeRemain(15);
}

void CheatManager::Restart() {
    if (!InPlay() || !game) return Error("Cannot restart when not in Playing state!");
    game->Restart();
}

void CheatManager::SetLevel(const std::string& text) {
    if (!InPlay() || !game) return Error("Cannot set level when not in Playing state!");
    // Surrounding spaces are allowed: " 12 " plays level 12, while text that ParseInt can't read
    // leaves the current level running.
    const std::optional<int> level = ParseInt(Trim(text));
    if (!level) return Error("Cannot convert Set Level Input to integer!");
    game->PlayLevel(*level);
}

void CheatManager::SetWinStreakStep(const std::string& text) {
    const Ref<HZManager> manager = HZManager::Ins();
    // Looser than InPlay: any state but the menu will do, since a ladder is there once a mode has
    // been chosen.
    if (!manager || manager->State() == GameState::MENU || !game) return Error("Please select a game mode!");
    const std::optional<int> step = ParseInt(Trim(text));
    if (!step) return Error("Cannot convert Set Step Input to integer!");
    game->GetWinStreak().SetStep(*step);
}

// Needs no running game, so stock can be set from the menu too. Zero is accepted and empties the
// stock; -1 is refused.
void CheatManager::SetBoosterQty(int index, const std::string& text) {
    const std::optional<int> quantity = ParseInt(Trim(text));
    if (!quantity) return Error("Cannot convert Quantity Input to integer!");
    if (*quantity < 0) return Error("Quantity cannot be negative!");
    // A type with no booster behind it is passed over without an error.
    if (Booster* booster = BoosterManager::Ins().GetBooster(static_cast<BoosterType>(index)))
        booster->SetQuantityLeft(*quantity);
}

void CheatManager::ToggleShowAds() {
    AdsController::ToggleShowAds();
    Note(AdsController::IsShowAds() ? "ads on" : "ads off");
}

} // namespace HZ
