/*
 * Lets the player choose a name and an avatar and stores both on confirmation. The avatar cells
 * share the handler's current index and the rename widget checks what is typed, but neither writes
 * to the stored profile; the popup's Confirm reads the handler and the name field and does that.
 * It then uploads the profile, pays the first confirmation's bonus, sends the score and tells the
 * board lists to reload. The two modes share this path and differ in whether they wait for the
 * upload, which chest opens and where the player lands.
 */
#include "games/tilematch/leaderboard/ProfilePopup.h"

#include "app/shell/boot/SocialLogin.h"
#include "app/shell/player/UserProperty.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "engine/views/Popups.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/tilematch/leaderboard/LeaderboardHandler.h"
#include "games/tilematch/leaderboard/LeaderboardRules.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/rewards/ChestPopup.h"
#include "games/tilematch/rewards/PairChestPopup.h"

namespace tilematch::leaderboard {

// The first element with the id wins, across the groups in order. An unknown id gives an empty
// sprite, which callers can test for.
Sprite Profiles::GetPlayerAvatar(const BoardMode& mode, int avatarId) {
    for (const Match3::AvatarConfig& config : mode.config().avatars) {
        for (const Match3::AvatarElement& element : config.elements) {
            if (element.id == avatarId) return element.avatarSprite;
        }
    }
    return {};
}

Sprite Profiles::GetPlayerAvatar(const BoardMode& mode) {
    return GetPlayerAvatar(mode, static_cast<int>(UserProperty::playerAvatarId()));
}

std::string Profiles::GenerateId() {
    return SocialLogin::GenerateID();
}

// Draws a group first and then an avatar inside it, so avatars in small groups come up more often:
// with groups of 2 and 8, one of the two has a chance of 1 in 4, one of the eight 1 in 16. With no
// groups, or an empty group drawn, the stored avatar stays as it is.
void Profiles::RandomAvatar(const BoardMode& mode) {
    const std::vector<Match3::AvatarConfig>& configs = mode.config().avatars;
    if (configs.empty()) return;
    // The effects' stream: a name given on the way home must not move the games' seeded draws.
    const Match3::AvatarConfig& config = configs[Random::Effects().Range(0, static_cast<int>(configs.size()))];
    if (config.elements.empty()) return;
    const Match3::AvatarElement& element =
        config.elements[Random::Effects().Range(0, static_cast<int>(config.elements.size()))];
    UserProperty::playerAvatarId.Set(element.id);
}

void NameCount::Describe(Fields& f) {
    f.Optional("start", start);
    f.Optional("length", length);
}

void UIAvatarElementBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("avatar", avatar);
    f.Optional("statusIcon", statusIcon);
    f.Action("SetPlayerAvatar", &UIAvatarElementBase::SetPlayerAvatar);
}

void UIAvatarElementBase::SetData(const Match3::AvatarElement& element, AvatarHandlerBase& handler) {
    // The parent has to be set before the status call, which does nothing without it.
    parent = &handler;
    if (avatar) avatar->SetSprite(element.avatarSprite);
    avatarId = element.id;
    SetAvatarStatus();
}

// Compares the cell's id with the handler's index. The selected cell also reports a profile change
// and copies its picture to the handler's preview; the others only update their icon.
void UIAvatarElementBase::SetAvatarStatus() {
    if (!parent) return;
    const bool selected = avatarId == parent->currentAvatarIndex;
    if (selected) {
        mode.profileChanged()();
        if (parent->showAvatar && avatar) parent->showAvatar->SetSprite(avatar->GetSprite());
    }
    if (statusIcon && statusIcon->GetNode().IsActiveSelf() != selected) statusIcon->GetNode().SetActive(selected);
}

// Moves the choice in the handler only; the stored avatar changes when the popup is confirmed. The
// index must change before the refresh, because the cells compare themselves with it: going from 3
// to 5 turns off the icon of cell 3 and turns on that of cell 5.
void UIAvatarElementBase::SetPlayerAvatar() {
    if (!parent) return;
    parent->currentAvatarIndex = avatarId;
    mode.profileChanged()();
    parent->SetAvatarStatus();
}

void AvatarHandlerBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("avatarElementPrefab", avatarElementPrefab);
    f.Optional("showAvatar", showAvatar);
}

void AvatarHandlerBase::OnEnable() {
    // Read before the cells are built, because each cell marks itself against this index as it
    // gets its data. An earlier choice that was not confirmed is dropped here.
    currentAvatarIndex = static_cast<int>(UserProperty::playerAvatarId());
    InstAvatarElement();
}

void AvatarHandlerBase::InstAvatarElement() {
    // The template itself stays hidden; its clones are switched on one by one.
    avatarElementPrefab->SetActive(false);
    for (const Match3::AvatarConfig& config : mode.config().avatars) {
        for (const Match3::AvatarElement& element : config.elements) {
            const Ref<Node> cell = Clone(avatarElementPrefab, &GetNode());
            cell->SetName("Avatar" + std::to_string(element.id));
            cell->SetLocalPosition({0, 0, 0});
            cell->SetLocalScale({1, 1, 1});
            cell->SetActive(true);
            const Ref<UIAvatarElementBase> view = cell->Get<UIAvatarElementBase>();
            // A clone without the view component stays in the list of nodes but takes no part in
            // the selection.
            if (!view) continue;
            view->SetData(element, *this);
            avatarElements.push_back(view);
        }
    }
}

void AvatarHandlerBase::SetAvatarStatus() {
    for (const Ref<UIAvatarElementBase>& element : avatarElements) {
        if (element) element->SetAvatarStatus();
    }
}

void UIRenameButtonBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("nameInput", nameInput);
    f.Optional("notiName", notiName);
    f.Optional("renameFrame", renameFrame);
    f.Optional("notiNode", notiNode);
    f.Optional("forbiddenNames", forbiddenNames);
    f.Optional("animDuration", animDuration);
    f.Optional("nameCount", nameCount);
    f.Action("RenameButton", &UIRenameButtonBase::RenameButton);
}

// The end of an edit leads through DeSelectInput to the name check, so leaving the field is what
// confirms a name; there is no separate step for it.
void UIRenameButtonBase::OnStart() {
    nameInput->onBeginEdit.Add(this, [this] { SelectInput(); });
    nameInput->onEndEdit.Add(this, [this](const std::string&) { DeSelectInput(); });
}

void UIRenameButtonBase::OnEnable() {
    // The name to fall back on when a typed one is refused.
    preName = UserProperty::Name();
    if (renameFrame) renameFrame->SetLocalScale({0, 0, 0});
}

// Loaded at the first check and kept. A missing text is kept as an empty list, which forbids
// nothing and is not loaded again.
const std::string& UIRenameButtonBase::ForbiddenNames() {
    if (!forbiddenText) forbiddenText = Resources::LoadText(forbiddenNames).value_or("");
    return *forbiddenText;
}

void UIRenameButtonBase::RenameButton() {
    SetNodes(true);
    nameInput->Focus();
}

void UIRenameButtonBase::SelectInput() {
    SetNodes(true);
}

void UIRenameButtonBase::DeSelectInput() {
    SetNodes(false);
    nameInput->Unfocus();
    ConfirmButton();
}

// The frame and this button's own node scale in opposite directions, so one grows as the other
// shrinks.
void UIRenameButtonBase::SetNodes(bool isRename) {
    if (renameFrame) Tween::Scale(renameFrame, isRename ? 1.0f : 0.0f, animDuration);
    Tween::Scale(&GetNode(), isRename ? 0.0f : 1.0f, animDuration);
}

// An accepted name is not stored here; it only becomes the new fallback, and the field keeps it
// for the popup to read. A refused one brings up the warning.
void UIRenameButtonBase::ConfirmButton() {
    const std::string typed = nameInput->Text();
    const NameCheck check = CheckName(mode.fork, typed, ForbiddenNames(), nameCount.start, nameCount.end());
    if (check == NameCheck::Accepted) {
        if (notiNode) notiNode->SetActive(false);
        SetNodes(false);
        mode.profileChanged()();
        preName = typed;
        return;
    }
    if (notiNode) notiNode->SetActive(true);
    if (notiName) notiName->SetText(NameWarning(check, nameCount.start, nameCount.end()));
    // Putting the last good name back matters beyond the display: Confirm takes the field's text
    // without checking it again.
    nameInput->SetText(preName);
}

void ProfilePopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("continueButton", continueButton);
    f.Optional("backButton", backButton);
    f.Optional("notificationNode", notificationNode);
    f.Required("nameInput", nameInput);
    f.Required("avatarHandler", avatarHandler);
    f.Action("ConfirmHandler", &ProfilePopupBase::ConfirmHandler);
    f.Action("HidePopup", &ProfilePopupBase::HidePopup);
}

void ProfilePopupBase::OnStart() {
    if (continueButton) continueButton->onClick.Add(this, [this] { ConfirmHandler(); });
    if (backButton) backButton->onClick.Add(this, [this] { HidePopup(); });
}

void ProfilePopupBase::OnShow() {
    BasePopup::OnShow();
    nameInput->SetText(UserProperty::Name());
    CheckNotification();
}

void ProfilePopupBase::CheckNotification() {
    if (notificationNode) notificationNode->SetActive(UserProperty::IsFirstChangeName() == 0);
}

void ProfilePopupBase::HidePopup() {
    // A player who has never confirmed a profile is sent to the home page, since the boards are
    // shown only after a confirmation.
    if (UserProperty::IsFirstChangeName() == 0) mode.focusPage(std::string(Match3::UITabDefine::kHome));
    Hide();
    Forget();
}

// Starts the confirmation without waiting for it. A failure ends up in this callback, where it is
// logged.
void ProfilePopupBase::ConfirmHandler() {
    Confirm().WhenDone(this, [](const Task<>& done) {
        if (done.HasFailed()) Log::Warning("The profile was not confirmed: its upload failed");
    });
}

// The name and avatar are set before the upload starts, because SubmitPlayerData is handed only
// the mode. In the triple mode a failed upload leaves at the wait, so the mark, the bonus, the
// score and the closing below are all skipped, while the new name and avatar remain set and the
// data marked as changed.
Task<> ProfilePopupBase::Confirm() {
    // The rename widget has checked the name as the field lost its focus.
    UserProperty::SetName(nameInput->Text());
    UserProperty::playerAvatarId.Set(avatarHandler->currentAvatarIndex);
    zelto::UserData::Ins()->dirty = true;
    // The triple mode's popup stays until the boards have the new name and avatar; a failed upload leaves it open.
    const Task<> upload = Boards::SubmitPlayerData(mode);
    if (mode.fork == Fork::Triple) {
        co_await upload;
    } else {
        // The pair mode goes on at once, and a failed upload changes nothing in the steps that
        // follow.
        upload.IgnoreFailure();
    }
    // True only until the mark is set, so the bonus and the extra score belong to the first
    // confirmation. Later ones just save.
    if (UserProperty::IsFirstChangeName() == 0) {
        const Match3::BonusConfig* bonus = nullptr;
        for (const Match3::BonusConfig& config : mode.config().bonuses) {
            if (config.name == "firstrename") {
                bonus = &config;
                break;
            }
        }
        // The first confirmation counts whether or not a bonus is set; it is paid with the mark, in one save.
        const auto mark = [] {
            // The lambda captures nothing, so the chest can hold on to it after this coroutine has
            // finished.
            UserProperty::IsFirstChangeName.Set(1);
            zelto::UserData::Ins()->dirty = true;
        };
        if (bonus) {
            // Comes before the chest opens, otherwise it would close the chest as well.
            Popups::HideAll();
            if (mode.fork == Fork::Pair) {
                Ziriz2::ChestPopup::OpenBundle(Ziriz2::ChestRewardType::BONUS, bonus->rewardDetail, mark);
            } else {
                Match3::ChestPopup::OpenBundle(Match3::ChestRewardType::BONUS, bonus->rewardDetail, mark);
            }
        } else {
            // No chest opens here to carry the mark, so this branch sets it and saves by itself.
            mark();
            zelto::UserData::Ins()->Save();
        }
        // Now that the player is named, the score goes up.
        Boards::AddLeaderboardScore(mode, 0);
        if (mode.fork == Fork::Triple) mode.focusPage(std::string(Match3::UITabDefine::kHome));
    } else {
        zelto::UserData::Ins()->Save();
    }
    // Reaches the mode's CheckLeaderboard, which switches its lists off and on. Coming after the
    // upload in the triple mode, it lets them load rows that already carry the new avatar.
    mode.notify("ReloadLeaderboard");
    Hide();
    Forget();
}

} // namespace tilematch::leaderboard

namespace Match3::Feature::FLeaderboard {
REGISTER_CLASS(UIAvatarElement);
REGISTER_CLASS(AvatarHandler);
REGISTER_CLASS(UIRenameButton);
REGISTER_CLASS(ProfilePopup);
REGISTER_CLASS(UIProfileButton);
} // namespace Match3::Feature::FLeaderboard

namespace Ziriz2::Feature::FLeaderboard {
REGISTER_CLASS(UIAvatarElement);
REGISTER_CLASS(AvatarHandler);
REGISTER_CLASS(UIRenameButton);
REGISTER_CLASS(ProfilePopup);
REGISTER_CLASS(UIProfileButton);
} // namespace Ziriz2::Feature::FLeaderboard
