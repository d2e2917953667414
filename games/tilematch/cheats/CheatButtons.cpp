/*
 * Wires the cheat buttons: one opens the mode's cheat panel, one shows or hides a container, one
 * stops and restarts time, and the rest change currencies or stats. CheatsOn decides at creation
 * or start whether the first three stay in the scene. The value buttons work in two steps: the
 * base SetValue settles the amount in cheatValue and applies it, then the extended version applies
 * a shifted amount to the dependent ids.
 */
#include "games/tilematch/cheats/CheatButtons.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/text/Strings.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "framework/core/definitions/config/GlobalConfig.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "framework/ui/popups/BasePopup.h"
#include "games/tilematch/cheats/ModeCheat.h"

namespace tilematch::Cheat {

// A missing config counts as cheats off.
bool CheatsOn() {
    const zelto::GlobalConfig* config = zelto::GlobalConfig::Ins();
    return config && config->CheatEnabled();
}

void UIGameCheatButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("popup", popup);
}

void UIGameCheatButton::OnCreate() {
    if (!CheatsOn()) GetNode().SetActive(false);
}

void UIGameCheatButton::OnStart() {
    // An unset field falls back to the Button on the same node.
    if (!button) button = Get<Button>();
    if (button)
        button->onClick.Add(this, [this] {
            if (popup) popup->Hide();
            // The panel is looked up at each tap, so it need not exist when the button starts.
            if (ModeCheat* cheat = Panel()) cheat->CheatButton();
        });
}

void UICheatButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("cheatContainer", cheatContainer);
}

void UICheatButton::OnStart() {
    // The whole node goes, and the return leaves before any listener is added.
    if (!CheatsOn()) return GetNode().Destroy();
    if (!button) button = Get<Button>();
    if (button)
        button->onClick.Add(this, [this] {
            // Flips the container's own flag, so a hidden parent doesn't affect the toggle.
            if (cheatContainer) cheatContainer->SetActive(!cheatContainer->IsActiveSelf());
        });
}

void UITimeScaleCheatButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("button", button);
    f.Optional("timeScale", timeScale);
}

void UITimeScaleCheatButton::OnCreate() {
    GetNode().SetActive(CheatsOn());
    if (!CheatsOn()) return;
    if (!button) button = Get<Button>();
    if (button) button->onClick.Add(this, &UITimeScaleCheatButton::Toggle);
}

// Restarts at timeScale, not at the speed before the stop: with timeScale 3, a game running at 1
// goes to 0 on the first tap and to 3 on the second.
void UITimeScaleCheatButton::Toggle() {
    if (Time::Scale() == 0) {
        Time::SetScale(timeScale);
        stoppedFrom = 0;
        return;
    }
    // A stoppedFrom of 0 means this button holds no stop, so a timeScale of 0 or less is
    // remembered as 1.
    stoppedFrom = timeScale > 0 ? timeScale : 1;
    Time::SetScale(0);
}

// Undoes only a stop made by this button. If the scale has left 0 since, it stays as it is and
// just the memory of the stop is cleared.
void UITimeScaleCheatButton::ReleaseStopAfterLevel(bool levelEnded) {
    if (stoppedFrom == 0 || !levelEnded) return;
    if (Time::Scale() == 0) Time::SetScale(stoppedFrom);
    stoppedFrom = 0;
}

void UICheatCurrencyButtonExt::Describe(Fields& f) {
    UICheatCurrencyButton::Describe(f);
    f.Optional("userCurrencyDepends", userCurrencyDepends);
    f.Optional("differenceValue", differenceValue);
}

bool UICheatCurrencyButtonExt::SetValue() {
    // A refused main value leaves the dependents untouched.
    if (!UICheatCurrencyButton::SetValue()) return false;
    for (const int currency : userCurrencyDepends) Apply(currency, cheatValue + differenceValue);
    return true;
}

void UICheatPropertyButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("userStatId", userStatId);
    f.Optional("value", value);
    f.Optional("isOverride", isOverride);
    f.Optional("inputField", inputField);
    f.Optional("nameText", nameText);
    f.Optional("button", button);
}

void UICheatPropertyButton::OnCreate() {
    if (nameText) {
        nameText->SetText(fmt::format("{} - {}", isOverride ? "Set" : "Add", zelto::UserData::GetStatName(userStatId)));
    }
}

void UICheatPropertyButton::OnStart() {
    if (!button) button = Get<Button>();
    if (button) button->onClick.Add(this, [this] { SetValue(); });
}

void UICheatPropertyButton::Apply(int statId, int amount) const {
    // Ids of 0 or less stand for no stat and are skipped.
    if (statId <= 0) return;
    if (isOverride) {
        zelto::UserData::SetStat(statId, amount);
    } else {
        zelto::UserData::AddStat(statId, amount);
    }
}

bool UICheatPropertyButton::SetValue() {
    // Text that is no whole number changes nothing, as with the currency buttons.
    const std::string typed = inputField ? inputField->Text() : "";
    // An empty or absent input uses the preset value. Spaces are dropped first, so "1 000" reads
    // as 1000.
    const std::optional<int> amount = typed.empty() ? value : ParseInt(Replace(typed, " ", ""));
    if (!amount) {
        Log::Warning("'{}' is no whole number", typed);
        return false;
    }
    // Stored before it is applied, because the extended button reads it afterwards.
    cheatValue = *amount;
    Apply(userStatId, cheatValue);
    return true;
}

void UICheatPropertyButtonExt::Describe(Fields& f) {
    UICheatPropertyButton::Describe(f);
    f.Optional("userStatDepends", userStatDepends);
    f.Optional("differenceValue", differenceValue);
}

bool UICheatPropertyButtonExt::SetValue() {
    if (!UICheatPropertyButton::SetValue()) return false;
    // With 10 typed and a differenceValue of -1, each dependent stat is set to 9, or raised by 9
    // when isOverride is off.
    for (const int stat : userStatDepends) Apply(stat, cheatValue + differenceValue);
    return true;
}

} // namespace tilematch::Cheat
