// Water sort's debug console: hotkeys and the cheat popup's buttons set, skip, fail, win or replay levels and add
// cash, boosters or the no-ads status. None of it exists while the cheat switch is off.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/input/Key.h"
#include "framework/core/singletons/SingletonScriptObject.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/watersort/widgets/GameButtons.h"

inline namespace engine {
class Label;
class TextField;
} // namespace engine

namespace CoreKavo::Cheat {

enum class KeyCheat {
    Level = 0,
    LevelTest = 1,
    NextLevel = 2,
    PreLevel = 3,
    FailLevel = 4,
    CompleteLevel = 5,
    ReplayLevel = 6,
    ClearRoom = 7,
    Currency = 100,
    Coin = 101,
    Heart = 102,
    DecoToken = 103,
    Property = 150,
    Vip = 151,
    Booster = 200,
    BoosterShuffle = 201,
    BoosterUndo = 202,
    BoosterTube = 203,
    ShowUnlockItems = 300,
    ShowWinStreak = 301,
    ShowLoseStreak = 302,
    FakeRank = 303,
    Rating = 304,
};

} // namespace CoreKavo::Cheat

// The reflected names stop short of the keys from 300 on, which KeyName spells out itself.
template <>
inline constexpr int EnumMax<CoreKavo::Cheat::KeyCheat> = 210;

namespace CoreKavo::Cheat {

enum class CheatValueType { Int, Float, Double, Bool, String };

struct CheatValue {
    using Held = std::variant<std::monostate, int, float, double, bool, std::string>;

    void Describe(Fields& f);
    // The value of its type.
    Held GetValue() const;
    // As the log writes it: empty for none.
    std::string Text() const;
    double GetAsDouble() const;
    // A value of that type from a text: numbers that don't parse are 0; a bool is "1", "true" or "on".
    static CheatValue Parse(CheatValueType type, const std::string& text);
    bool IsInt() const { return type == CheatValueType::Int; }
    bool IsFloat() const { return type == CheatValueType::Float; }
    bool IsDouble() const { return type == CheatValueType::Double; }
    bool IsBool() const { return type == CheatValueType::Bool; }
    bool IsString() const { return type == CheatValueType::String; }

    CheatValueType type = CheatValueType::Int;
    int intValue = 0;
    float floatValue = 0;
    double doubleValue = 0;
    bool boolValue = false;
    std::string stringValue;
};

struct HotkeyData {
    void Describe(Fields& f);

    Key keyCode = Key::None;
    KeyCheat key = KeyCheat::Level;
    // Only while the level screen is up.
    bool cheatIngame = false;
    int cheatItemId = -1;
    CheatValue value;
};

class HotkeyConfig : public zelto::SingletonScriptObject<HotkeyConfig> {
public:
    void Describe(Fields& f) override;
    std::vector<HotkeyData> hotkeys;
};

bool CheatEnabled();
// Its name, or its number past the named ones.
std::string KeyName(KeyCheat key);
// Applies one cheat, then closes the cheat popup. False for a key without an effect, which is logged.
bool ApplyCheat(KeyCheat key, const CheatValue& value);

class CheatManager : public Component {
private:
    void OnEnable() override;
    void OnUpdate() override;
};

class CheatPopup : public zelto::BasePopup {
public:
    static Ref<CheatPopup> Show();
    static void Dismiss();
    void Describe(Fields& f) override;

private:
    void OnHide() override;
    static inline Ref<CheatPopup> instance;
};

// A button of the cheat console: gone with the cheat switch off, and its click applies its cheat while it is on.
class BaseCheatButton : public BaseGameButton {
public:
    void Describe(Fields& f) override;
    void OnButtonClicked() override;
    virtual void ApplyCheat(KeyCheat key) = 0;

    HotkeyData data;

protected:
    void OnEnable() override;
};

// Applies its own cheat with its own value.
class CheatButton : public BaseCheatButton {
public:
    void ApplyCheat(KeyCheat key) override;
};

// Wins the level at once.
class ButtonCheatEndGame : public BaseCheatButton {
public:
    void ApplyCheat(KeyCheat key) override;
};

// Applies its cheat with the typed value, its whole number raised by 3.
class ButtonCheatWithInput : public BaseCheatButton {
public:
    void Describe(Fields& f) override;
    void ApplyCheat(KeyCheat key) override;
    // The input's cheat: the parsed value, its whole number raised by 3.
    static CheatValue InputValue(CheatValueType type, const std::string& text);
    // What the empty input asks for.
    static std::string Placeholder(CheatValueType type);

private:
    void OnEnable() override;

    Ref<Label> txtLabel;
    Ref<Label> txtPlaceholder;
    Ref<TextField> inputValue;
    CheatValueType valueType = CheatValueType::Int;
    std::string defaultValue = "1";
};

// The way into the cheat popup.
class ButtonOpenCheat : public BaseCheatButton {
public:
    void ApplyCheat(KeyCheat key) override;
};

} // namespace CoreKavo::Cheat
