/*
 * Holds the small parts of the level screen, of which the character is the one with state. While
 * enabled it listens for a won level and for combo updates, and answers each with a one-shot
 * animation that falls back to a random idle. Its sounds are played in turn and shuffled after
 * each full pass. The level label follows a user property, and the buttons hand over to the phase
 * code or a popup.
 */
#include "games/watersort/screens/ScreenWidgets.h"

#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/watersort/combo/ComboSystem.h"
#include "games/watersort/play/WSEvent.h"
#include "games/watersort/play/WaterSortManager.h"
#include "games/watersort/popups/SettingPopup.h"
#include "games/watersort/screens/WaterSortPhase.h"
#include "games/watersort/screens/WaterSortProperty.h"

namespace CoreKavo {

REGISTER_CLASS(UIBackLobbyButton);
REGISTER_CLASS(UIIngameCharacter);
REGISTER_CLASS(UILevelDisplay);
REGISTER_CLASS(ButtonSettingIngame);

void UILevelDisplay::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("txtLevel", txtLevel);
    f.Optional("levelStatId", levelStatId);
    f.Optional("prefix", prefix);
}

void UILevelDisplay::OnCreate() {
    // A label set in the layout is left to the subscription; one found here gets its text at once.
    if (txtLevel) return;
    txtLevel = Get<Label>();
    UpdateText();
}

void UILevelDisplay::OnEnable() {
    UserProperty::Subscribe(std::to_string(levelStatId), this, &UILevelDisplay::UpdateText);
}

void UILevelDisplay::OnDisable() {
    UserProperty::Unsubscribe(std::to_string(levelStatId), this);
}

void UILevelDisplay::UpdateText() {
    // The prefix is joined as it stands: "Lv " and "12" give "Lv 12", so any space has to be part
    // of the prefix.
    if (txtLevel) txtLevel->SetText(prefix + WaterSortProperty::MainLevelUI());
}

void ButtonSettingIngame::OnButtonClicked() {
    SettingPopup::Show(true);
}

void UIBackLobbyButton::Describe(Fields& f) {
    BaseGameButton::Describe(f);
    f.Action("OnButtonClicked", &UIBackLobbyButton::OnButtonClicked);
}

void UIBackLobbyButton::OnButtonClicked() {
    WaterSortPhase::BackToLobby();
}

void UIIngameCharacter::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("sounds", sounds);
    f.Optional("indexSound", indexSound);
    f.Optional("charAnim", charAnim);
    f.Optional("charAnimIdles", charAnimIdles);
    f.Optional("charAnimFunny", charAnimFunny);
    f.Optional("charAnimCongrat", charAnimCongrat);
    f.Action("PlayCongrat", &UIIngameCharacter::PlayCongrat);
    f.Action("PlayFunny", &UIIngameCharacter::PlayFunny);
}

void UIIngameCharacter::OnEnable() {
    PlayIdle();
    WSEvent::OnLevelComplete.Add(this, &UIIngameCharacter::PlayCongrat);
    // Without a manager at this moment the character still cheers a won level but does not react
    // to combos until it is enabled again.
    if (WaterSortManager* manager = WaterSortManager::Ins()) {
        manager->Combo().OnComboUpdated.Add(this, &UIIngameCharacter::OnComboUpdated);
    }
}

void UIIngameCharacter::OnDisable() {
    WSEvent::OnLevelComplete.Remove(this);
    // The manager is asked for again instead of being kept, since it may be gone by the time the
    // character is disabled.
    if (WaterSortManager* manager = WaterSortManager::Ins()) manager->Combo().OnComboUpdated.Remove(this);
}

bool UIIngameCharacter::Ready() const {
    // Animations are named by text, so nothing is set until the skeleton has loaded; a request
    // made earlier is dropped, not stored.
    return charAnim && charAnim->IsLoaded();
}

std::string UIIngameCharacter::RandomIdle() const {
    // An empty list has no index to draw. The empty name returned tells the callers to leave the
    // animation alone.
    if (charAnimIdles.empty()) return {};
    return charAnimIdles[Random::Effects().Index(charAnimIdles.size())];
}

void UIIngameCharacter::PlayIdle() {
    if (!Ready()) return;
    const std::string idle = RandomIdle();
    if (!idle.empty()) charAnim->SetAnimation(0, idle, true);
}

void UIIngameCharacter::PlayAnimation(const std::string& name) {
    if (!Ready() || name.empty()) return;
    charAnim->SetAnimation(0, name, false);
    const std::string idle = RandomIdle();
    // Queued behind the one-shot on the same track, so the character returns to idling by itself.
    // With no idles listed, nothing follows.
    if (!idle.empty()) charAnim->AddAnimation(0, idle, true);
}

void UIIngameCharacter::OnComboUpdated(const ComboRuntimeData& data) {
    // Only a hit laughs: the keep-alive timer updates every frame, and each would start a line.
    if (!data.flyFrom) return;
    PlayFunny();
    if (sounds.empty()) return;
    // The index can come from the layout, so one outside the list starts again at the first sound.
    if (indexSound < 0 || indexSound >= static_cast<int>(sounds.size())) indexSound = 0;
    if (sounds[static_cast<size_t>(indexSound)]) Audio::Play(sounds[static_cast<size_t>(indexSound)]);
    // With three sounds the index goes 0, 1, 2; the third hit raises it to 3, which shuffles the
    // list and starts again at 0. An unset clip is silent but still takes its turn.
    if (++indexSound >= static_cast<int>(sounds.size())) {
        Random::Effects().ShuffleForward(sounds);
        indexSound = 0;
    }
}

} // namespace CoreKavo
