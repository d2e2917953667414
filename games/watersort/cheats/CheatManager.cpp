/*
 * Turns a key and a value into a change of the game: a switch sets the saved level, drives the
 * level manager, or adds cash, boosters or the no-ads status. Two paths lead there. The manager
 * polls the configured hotkeys each update, and a button's click goes through its virtual
 * ApplyCheat. The free ApplyCheat then does the work and dismisses the popup, whose single open
 * instance is shared through a static reference. Both paths ask the cheat switch again before they
 * act, so turning it off later also stops objects that are already alive.
 */
#include "games/watersort/cheats/CheatManager.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "app/shell/items/Booster.h"
#include "app/shell/player/Currencies.h"
#include "app/shell/player/UserProperty.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/TextField.h"
#include "engine/views/Popups.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/screens/IngameView.h"
#include "games/watersort/screens/WaterSortProperty.h"

namespace CoreKavo::Cheat {

// The abstract BaseCheatButton is left out: with its pure virtual ApplyCheat, no instance of it
// can exist.
REGISTER_CLASS(HotkeyConfig);
REGISTER_CLASS(CheatManager);
REGISTER_CLASS(CheatPopup);
REGISTER_CLASS(CheatButton);
REGISTER_CLASS(ButtonCheatEndGame);
REGISTER_CLASS(ButtonCheatWithInput);
REGISTER_CLASS(ButtonOpenCheat);

// The fields sit side by side and `type` picks the one GetValue reads. ApplyCheat reads intValue
// directly for levels and boosters, so a hotkey for those needs intValue filled in whatever `type`
// says.
void CheatValue::Describe(Fields& f) {
    f.Optional("type", type);
    f.Optional("intValue", intValue);
    f.Optional("floatValue", floatValue);
    f.Optional("doubleValue", doubleValue);
    f.Optional("boolValue", boolValue);
    f.Optional("stringValue", stringValue);
}

CheatValue::Held CheatValue::GetValue() const {
    switch (type) {
        case CheatValueType::Int:
            return intValue;
        case CheatValueType::Float:
            return floatValue;
        case CheatValueType::Double:
            return doubleValue;
        case CheatValueType::Bool:
            return boolValue;
        case CheatValueType::String:
            return stringValue;
    }
    // Reached only with a `type` outside the enum; the result then holds monostate, which Text
    // writes as an empty string.
    return {};
}

std::string CheatValue::Text() const {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Bool needs its own branch, since fmt would write it in lower case.
                return held ? "True" : "False";
            } else {
                return fmt::format("{}", held);
            }
        },
        GetValue());
}

// Lets a cheat take its amount from whichever numeric type was configured. A bool counts as 1 or
// 0, and a string gives 0 even when it holds digits, because it isn't parsed here.
double CheatValue::GetAsDouble() const {
    switch (type) {
        case CheatValueType::Int:
            return intValue;
        case CheatValueType::Float:
            return floatValue;
        case CheatValueType::Double:
            return doubleValue;
        case CheatValueType::Bool:
            return boolValue ? 1 : 0;
        case CheatValueType::String:
            break;
    }
    return 0;
}

// Fills only the field of the given type and leaves the others at their defaults. from_chars reads
// the longest valid start of the text, so "12abc" gives 12, while " 5" and "+5" fail because it
// skips neither blanks nor a plus sign. A number out of range also fails: "99999999999" as an int
// gives 0.
CheatValue CheatValue::Parse(CheatValueType type, const std::string& text) {
    CheatValue value;
    value.type = type;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    switch (type) {
        case CheatValueType::Int:
            if (std::from_chars(begin, end, value.intValue).ec != std::errc{}) value.intValue = 0;
            break;
        case CheatValueType::Float:
            if (std::from_chars(begin, end, value.floatValue).ec != std::errc{}) value.floatValue = 0;
            break;
        case CheatValueType::Double:
            if (std::from_chars(begin, end, value.doubleValue).ec != std::errc{}) value.doubleValue = 0;
            break;
        case CheatValueType::Bool: {
            std::string lower = text;
            // The unsigned char parameter matters: tolower is undefined for the negative values a
            // plain char can hold. "TRUE" and "On" pass this way, and any other word, such as
            // "yes", is false.
            std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
            value.boolValue = lower == "1" || lower == "true" || lower == "on";
            break;
        }
        case CheatValueType::String:
            value.stringValue = text;
            break;
    }
    return value;
}

void HotkeyData::Describe(Fields& f) {
    f.Optional("keyCode", keyCode);
    f.Optional("key", key);
    f.Optional("cheatIngame", cheatIngame);
    f.Optional("cheatItemId", cheatItemId);
    f.Optional("value", value);
}

void HotkeyConfig::Describe(Fields& f) {
    f.Optional("hotkeys", hotkeys);
}

// Off as well when there is no global config.
bool CheatEnabled() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    return config && config->CheatEnabled();
}

std::string KeyName(KeyCheat key) {
    switch (key) {
        case KeyCheat::ShowUnlockItems:
            return "ShowUnlockItems";
        case KeyCheat::ShowWinStreak:
            return "ShowWinStreak";
        case KeyCheat::ShowLoseStreak:
            return "ShowLoseStreak";
        case KeyCheat::FakeRank:
            return "FakeRank";
        case KeyCheat::Rating:
            return "Rating";
        default:
            break;
    }
    const std::string_view name = EnumName(key);
    // A number without an enumerator has no reflected name: 99 comes out as "99".
    return name.empty() ? std::to_string(static_cast<int>(key)) : std::string(name);
}

namespace {

// Reads the level and tube back from the saved properties, so the caller must change them first.
// Without a manager the saved change stays but no level starts.
void StartSavedLevel() {
    if (WaterSortManager* manager = WaterSortManager::Ins()) {
        manager->PlayGame(WaterSortProperty::UserLevel(), WaterSortProperty::UserTubeId(), false);
    }
}

void AddBooster(BoosterType type, int amount) {
    if (const Ref<Booster> booster = Booster::GetBooster(type)) booster->AddAmount(amount);
}

} // namespace

// The result tells whether the key has a case here, not whether anything changed: FailLevel
// without a manager still returns true. A new key needs its case here, or it falls through to the
// warning.
bool ApplyCheat(KeyCheat key, const CheatValue& value) {
    WaterSortManager* manager = WaterSortManager::Ins();
    bool applied = true;
    switch (key) {
        case KeyCheat::Level:
            WaterSortProperty::SetUserLevel(value.intValue);
            StartSavedLevel();
            break;
        case KeyCheat::NextLevel:
            WaterSortProperty::SetNextLevel();
            StartSavedLevel();
            break;
        case KeyCheat::PreLevel:
            WaterSortProperty::SetPreviousLevel();
            StartSavedLevel();
            break;
        case KeyCheat::FailLevel:
            if (manager) manager->CheatFailLevel();
            break;
        case KeyCheat::CompleteLevel:
            if (manager) manager->CheatCompleteLevel();
            break;
        case KeyCheat::ReplayLevel:
            if (manager) manager->CheatReplayLevel();
            break;
        case KeyCheat::Coin:
            Cash::AddValue(value.GetAsDouble(), "cheat", "WATER_SORT", true);
            break;
        case KeyCheat::Vip:
            // The cast drops any fraction, and a bool value of true is stored as 1.
            UserProperty::Vip.Set(static_cast<int>(value.GetAsDouble()));
            break;
        case KeyCheat::BoosterShuffle:
            AddBooster(BoosterType::Shuffle, value.intValue);
            break;
        case KeyCheat::BoosterUndo:
            AddBooster(BoosterType::Undo, value.intValue);
            break;
        case KeyCheat::BoosterTube:
            AddBooster(BoosterType::Tube, value.intValue);
            break;
        default:
            Log::Warning("Cheat [{}] not setup | Value = {}", KeyName(key), value.Text());
            applied = false;
            break;
    }
    // Runs for unknown keys too, so the popup closes after any cheat, including one started by a
    // hotkey.
    CheatPopup::Dismiss();
    return applied;
}

void CheatManager::OnEnable() {
    if (!CheatEnabled()) GetNode().Destroy();
}

void CheatManager::OnUpdate() {
    const HotkeyConfig* config = HotkeyConfig::Ins();
    if (!CheatEnabled() || !config) return;
    const Ref<IngameView> ingame = IngameView::Ins();
    // Worked out once before the loop, so a hotkey that changes the screen doesn't alter which
    // others count in the same update. Entries that share a key all fire, in list order.
    const bool inLevel = ingame && ingame->GetNode().IsActive();
    for (const HotkeyData& hotkey : config->hotkeys) {
        if (hotkey.cheatIngame && !inLevel) continue;
        if (Input::GetKeyDown(hotkey.keyCode)) ApplyCheat(hotkey.key, hotkey.value);
    }
}

// Returns the popup already open, if there is one, so repeated calls don't stack a second.
Ref<CheatPopup> CheatPopup::Show() {
    if (!instance) instance = BasePopup::Show<CheatPopup>("WS_CheatPopup", zelto::PopupShowMethod::NO_QUEUE);
    return instance;
}

void CheatPopup::Dismiss() {
    if (instance) instance->Hide();
}

void CheatPopup::Describe(Fields& f) {
    BasePopup::Describe(f);
}

void CheatPopup::OnHide() {
    // Clears the shared reference only if it is this popup's own; another popup held there stays
    // reachable for Dismiss.
    if (instance.Get() == this) instance = nullptr;
    BasePopup::OnHide();
}

void BaseCheatButton::Describe(Fields& f) {
    BaseGameButton::Describe(f);
    f.Optional("data", data);
}

void BaseCheatButton::OnEnable() {
    if (CheatEnabled()) return;
    GetNode().SetActive(false);
    GetNode().Destroy();
}

void BaseCheatButton::OnButtonClicked() {
    if (CheatEnabled()) ApplyCheat(data.key);
}

void CheatButton::ApplyCheat(KeyCheat key) {
    // The qualifier is needed: inside the class, plain ApplyCheat finds the member and not the
    // free function.
    Cheat::ApplyCheat(key, data.value);
}

// Ignores the configured key, so the button wins the level whatever its data says.
void ButtonCheatEndGame::ApplyCheat(KeyCheat) {
    Cheat::ApplyCheat(KeyCheat::CompleteLevel, data.value);
}

void ButtonOpenCheat::ApplyCheat(KeyCheat) {
    // Must come before Show, or the cheat popup would be hidden along with the rest.
    Popups::HideAll();
    CheatPopup::Show();
}

void ButtonCheatWithInput::Describe(Fields& f) {
    BaseCheatButton::Describe(f);
    f.Optional("txtLabel", txtLabel);
    f.Optional("txtPlaceholder", txtPlaceholder);
    f.Optional("inputValue", inputValue);
    f.Optional("valueType", valueType);
    f.Optional("defaultValue", defaultValue);
}

void ButtonCheatWithInput::OnEnable() {
    BaseCheatButton::OnEnable();
    // The base's early return doesn't end this override, so the switch is asked again to leave a
    // button that was just destroyed alone.
    if (!CheatEnabled()) return;
    if (txtLabel) txtLabel->SetText(KeyName(data.key));
    // The field starts with the default on each enable, so text typed before is replaced.
    if (inputValue) inputValue->SetText(defaultValue);
    if (txtPlaceholder) txtPlaceholder->SetText(Placeholder(valueType));
}

std::string ButtonCheatWithInput::Placeholder(CheatValueType type) {
    switch (type) {
        case CheatValueType::Int:
            return "Enter int value";
        case CheatValueType::Float:
            return "Enter float value";
        case CheatValueType::Double:
            return "Enter double value";
        case CheatValueType::Bool:
            return "true / false";
        case CheatValueType::String:
            return "Enter text";
    }
    return "Value";
}

// The raise applies to intValue whatever the type. As Int, "10" gives 13, and an empty text parses
// to 0 and gives 3. As Double, "2.5" stays 2.5 for GetAsDouble while intValue becomes 3, which is
// what a level or booster cheat would read.
CheatValue ButtonCheatWithInput::InputValue(CheatValueType type, const std::string& text) {
    CheatValue value = CheatValue::Parse(type, text);
    value.intValue += 3;
    return value;
}

void ButtonCheatWithInput::ApplyCheat(KeyCheat key) {
    // The manager destroys itself when enabled with the switch off, and a scene without one
    // applies nothing from typed input.
    if (!World::Find<CheatManager>()) return;
    // Without a text field the default text takes the same way through parsing and the raise: "1"
    // as Int becomes 4.
    const CheatValue value = InputValue(valueType, inputValue ? inputValue->Text() : defaultValue);
    Cheat::ApplyCheat(key, value);
    GameLog::Success(fmt::format("UI Cheat [{}] → {}", KeyName(key), value.Text()));
}

} // namespace CoreKavo::Cheat
