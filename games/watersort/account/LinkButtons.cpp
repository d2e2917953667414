/*
 * Shows each provider button as linked or not and copies the player id to the clipboard. A link
 * button settles once, in OnCreate, whether it appears at all, then takes its state from
 * LinkAccountManager through GetLinkedState, which each provider's class answers for itself. That
 * state is a copy, so the manager's flags have to be filled before UpdateButtonLinked runs.
 * ButtonCopyID stands apart and listens to its button only while it is enabled.
 */
#include "games/watersort/account/LinkButtons.h"

#include <fmt/format.h>

#include "app/shell/player/UserProperty.h"
#include "engine/input/Clipboard.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/Popups.h"
#include "games/watersort/account/LinkAccountManager.h"
#include "games/watersort/popups/MenuPopups.h"
#include "games/watersort/rules/GameLog.h"

namespace CoreKavo {

REGISTER_CLASS(ButtonLinkPlayGames);
REGISTER_CLASS(ButtonLinkGameCenter);
REGISTER_CLASS(ButtonCopyID);

namespace {

std::string_view AuthName(AuthType type) {
    switch (type) {
        case AuthType::Anonymous:
            return "Anonymous";
        case AuthType::Google:
            return "Google";
        case AuthType::Facebook:
            return "Facebook";
        case AuthType::Apple:
            return "Apple";
        case AuthType::PlayGames:
            return "PlayGames";
        case AuthType::GameCenter:
            return "GameCenter";
    }
    // Reached only by a value outside the enum, since every enumerator returns above.
    return "";
}

} // namespace

// The label, the background and the logged-in object are optional, which is why UpdateButtonLinked
// tests each one before use.
void BaseLinkButton::Describe(Fields& f) {
    BaseGameButton::Describe(f);
    f.Optional("disableButton", disableButton);
    f.Optional("txtLabel", txtLabel);
    f.Optional("textUnlink", textUnlink);
    f.Optional("textLinked", textLinked);
    f.Optional("imgBackground", imgBackground);
    f.Optional("objLogged", objLogged);
    f.Optional("colorBgUnlink", colorBgUnlink);
    f.Optional("colorBgLinked", colorBgLinked);
    f.Action("OnButtonClicked", &BaseLinkButton::OnButtonClicked);
}

void BaseLinkButton::OnCreate() {
    BaseGameButton::OnCreate();
    // Renaming comes first, so that the log lines below carry the button's new name.
    ChangeNameObject();
    // Inactive until both checks have passed; either early return leaves the button hidden.
    GetNode().SetActive(false);
    if (disableButton) {
        GameLog::Warn(GetNode().Name() + " disabled via inspector", LogTag::LinkAccount);
        return;
    }
    if (!EnableInPlatform()) {
        GameLog::Warn(GetNode().Name() + " hidden on this platform", LogTag::LinkAccount);
        return;
    }
    GetNode().SetActive(true);
    CheckAccount();
    GameLog::Info(GetNode().Name() + " active on this platform", LogTag::LinkAccount);
}

void BaseLinkButton::UpdateButtonLinked() {
    // isLinked starts false, so the first call writes a log line only if the provider is already
    // linked; later calls write one only on a change.
    const bool was = isLinked;
    isLinked = GetLinkedState();
    if (imgBackground) imgBackground->SetColor(isLinked ? colorBgLinked : colorBgUnlink);
    if (txtLabel) txtLabel->SetTerm(isLinked ? textLinked : textUnlink);
    // The logged-in object and the background take turns: linked shows the first and hides the
    // second, unlinked the reverse.
    if (objLogged) objLogged->SetActive(isLinked);
    if (imgBackground) imgBackground->GetNode().SetActive(!isLinked);
    if (isLinked != was) {
        GameLog::Info(fmt::format("{} button state: {}", AuthName(authType()), isLinked ? "Linked" : "Unlinked"),
                      LogTag::LinkAccount);
    }
}

void BaseLinkButton::OnButtonClicked() {
    // The cached isLinked decides here, not a fresh question to the manager, so a click on a
    // linked button does nothing.
    if (isLinked || !EnableInPlatform()) return;
    GameLog::Info(fmt::format("Start linking {}", AuthName(authType())), LogTag::LinkAccount);
    GetNode().SetActive(false);
    Popups::HideAll();
}

void ButtonLinkPlayGames::ChangeNameObject() {
    GetNode().SetName("Button - PlayGames");
}

bool ButtonLinkPlayGames::GetLinkedState() const {
    const Ref<LinkAccountManager> manager = LinkAccountManager::Ins();
    // Without a manager the provider counts as not linked.
    return manager && manager->IsPlayGamesLinked();
}

void ButtonLinkGameCenter::ChangeNameObject() {
    GetNode().SetName("Button - GameCenter");
}

// EnableInPlatform is false for this button, so OnCreate returns before CheckAccount asks for this
// state, and a click is ignored as well.
bool ButtonLinkGameCenter::GetLinkedState() const {
    const Ref<LinkAccountManager> manager = LinkAccountManager::Ins();
    return manager && manager->IsGameCenterLinked();
}

void ButtonCopyID::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("uiButton", uiButton);
}

void ButtonCopyID::OnEnable() {
    // A button wired in the scene data wins; otherwise the one on the same node is looked up, and
    // once found it is kept for later enables.
    if (!uiButton) uiButton = Get<Button>();
    if (!uiButton) {
        GameLog::Warn("UIButtonCopyID: No button component found!", LogTag::Common);
        return;
    }
    // Added with this component as the owner, which is the key OnDisable removes it by. The pair
    // keeps repeated enabling from stacking listeners and copying several times per click.
    uiButton->onClick.Add(this, &ButtonCopyID::OnCopy);
    GameLog::Info("UIButtonCopyID listener added (UIButton)", LogTag::Common);
}

void ButtonCopyID::OnDisable() {
    if (uiButton) uiButton->onClick.Remove(this);
}

void ButtonCopyID::OnCopy() {
    const std::string id = UserProperty::UserId();
    // An empty id is copied as "Unknown", so the clipboard and the log line still get a text.
    const std::string copied = id.empty() ? "Unknown" : id;
    Clipboard::SetText(copied);
    GameLog::Info("Copied User ID: " + copied, LogTag::Common);
    ToastPopup::Show("Copied");
}

} // namespace CoreKavo
