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
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/leaderboard/LeaderboardHandler.h"
#include "games/tilematch/leaderboard/LeaderboardRules.h"
#include "games/tilematch/mode/Defines.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/rewards/ChestPopup.h"

namespace Match3::Feature::FLeaderboard {
REGISTER_CLASS(UIAvatarElement);
REGISTER_CLASS(AvatarHandler);
REGISTER_CLASS(UIRenameButton);
REGISTER_CLASS(ProfilePopup);
REGISTER_CLASS(UIProfileButton);

using namespace tilematch::leaderboard;

Sprite UserProfileHandler::GetPlayerAvatar(int avatarId) {
    for (const AvatarConfig& config : Match3GameConfig::Ins()->avatarConfigs) {
        for (const AvatarElement& element : config.elements) {
            if (element.id == avatarId) return element.avatarSprite;
        }
    }
    return {};
}

Sprite UserProfileHandler::GetPlayerAvatar() {
    return GetPlayerAvatar(static_cast<int>(UserProperty::playerAvatarId()));
}

void UserProfileHandler::RandomAvatar() {
    const std::vector<AvatarConfig>& configs = Match3GameConfig::Ins()->avatarConfigs;
    if (configs.empty()) return;
    // The effects' stream: a name given on the way home must not move the games' seeded draws.
    const AvatarConfig& config = configs[Random::Effects().Range(0, static_cast<int>(configs.size()))];
    if (config.elements.empty()) return;
    const AvatarElement& element =
        config.elements[Random::Effects().Range(0, static_cast<int>(config.elements.size()))];
    UserProperty::playerAvatarId.Set(element.id);
}

std::string UserProfileHandler::generateID() {
    return SocialLogin::GenerateID();
}

void NameCount::Describe(Fields& f) {
    f.Optional("start", start);
    f.Optional("length", length);
}

void UIAvatarElement::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("avatar", avatar);
    f.Optional("statusIcon", statusIcon);
    f.Action("SetPlayerAvatar", &UIAvatarElement::SetPlayerAvatar);
}

void UIAvatarElement::SetData(const AvatarElement& element, AvatarHandler& handler) {
    parent = &handler;
    if (avatar) avatar->SetSprite(element.avatarSprite);
    avatarId = element.id;
    SetAvatarStatus();
}

void UIAvatarElement::SetAvatarStatus() {
    if (!parent) return;
    const bool selected = avatarId == parent->currentAvatarIndex;
    if (selected) ProfilePopup::onProfileChanged();
    if (statusIcon && statusIcon->GetNode().IsActiveSelf() != selected) statusIcon->GetNode().SetActive(selected);
}

void UIAvatarElement::SetPlayerAvatar() {
    if (!parent) return;
    parent->currentAvatarIndex = avatarId;
    ProfilePopup::onProfileChanged();
    parent->SetAvatarStatus();
}

void AvatarHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("avatarElementPrefab", avatarElementPrefab);
}

void AvatarHandler::OnEnable() {
    currentAvatarIndex = static_cast<int>(UserProperty::playerAvatarId());
    InstAvatarElement();
}

void AvatarHandler::InstAvatarElement() {
    avatarElementPrefab->SetActive(false);
    for (const AvatarConfig& config : Match3GameConfig::Ins()->avatarConfigs) {
        for (const AvatarElement& element : config.elements) {
            const Ref<Node> cell = Clone(avatarElementPrefab, &GetNode());
            cell->SetName("Avatar" + std::to_string(element.id));
            cell->SetLocalPosition({0, 0, 0});
            cell->SetLocalScale({1, 1, 1});
            cell->SetActive(true);
            const Ref<UIAvatarElement> view = cell->Get<UIAvatarElement>();
            if (!view) continue;
            view->SetData(element, *this);
            avatarElements.push_back(view);
        }
    }
}

void AvatarHandler::SetAvatarStatus() {
    for (const Ref<UIAvatarElement>& element : avatarElements) {
        if (element) element->SetAvatarStatus();
    }
}

void UIRenameButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("nameInput", nameInput);
    f.Optional("notiName", notiName);
    f.Optional("renameFrame", renameFrame);
    f.Optional("notiNode", notiNode);
    f.Optional("forbiddenNames", forbiddenNames);
    f.Optional("animDuration", animDuration);
    f.Optional("nameCount", nameCount);
    f.Action("RenameButton", &UIRenameButton::RenameButton);
}

void UIRenameButton::OnStart() {
    nameInput->onBeginEdit.Add(this, [this] { SelectInput(); });
    nameInput->onEndEdit.Add(this, [this](const std::string&) { DeSelectInput(); });
}

void UIRenameButton::OnEnable() {
    preName = UserProperty::Name();
    if (renameFrame) renameFrame->SetLocalScale({0, 0, 0});
}

const std::string& UIRenameButton::ForbiddenNames() {
    if (!forbiddenText) forbiddenText = Resources::LoadText(forbiddenNames).value_or("");
    return *forbiddenText;
}

void UIRenameButton::RenameButton() {
    SetNodes(true);
    nameInput->Focus();
}

void UIRenameButton::SelectInput() {
    SetNodes(true);
}

void UIRenameButton::DeSelectInput() {
    SetNodes(false);
    nameInput->Unfocus();
    ConfirmButton();
}

void UIRenameButton::SetNodes(bool isRename) {
    if (renameFrame) Tween::Scale(renameFrame, isRename ? 1.0f : 0.0f, animDuration);
    Tween::Scale(&GetNode(), isRename ? 0.0f : 1.0f, animDuration);
}

void UIRenameButton::ConfirmButton() {
    const std::string typed = nameInput->Text();
    const NameCheck check = CheckName(Fork::Triple, typed, ForbiddenNames(), nameCount.start, nameCount.end());
    if (check == NameCheck::Accepted) {
        if (notiNode) notiNode->SetActive(false);
        SetNodes(false);
        ProfilePopup::onProfileChanged();
        preName = typed;
        return;
    }
    if (notiNode) notiNode->SetActive(true);
    if (notiName) notiName->SetText(NameWarning(check, nameCount.start, nameCount.end()));
    nameInput->SetText(preName);
}

Ref<ProfilePopup> ProfilePopup::Show() {
    if (ins) return ins;
    ins = ShowWithParamsAndMethod<ProfilePopup>("Profile", zelto::PopupShowMethod::NO_QUEUE);
    return ins;
}

void ProfilePopup::Dismiss() {
    if (!ins) return;
    ins->Hide();
    ins = nullptr;
}

void ProfilePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("continueButton", continueButton);
    f.Optional("backButton", backButton);
    f.Optional("notificationNode", notificationNode);
    f.Required("nameInput", nameInput);
    f.Required("avatarHandler", avatarHandler);
    f.Action("ConfirmHandler", &ProfilePopup::ConfirmHandler);
    f.Action("HidePopup", &ProfilePopup::HidePopup);
}

void ProfilePopup::OnStart() {
    if (continueButton) continueButton->onClick.Add(this, [this] { ConfirmHandler(); });
    if (backButton) backButton->onClick.Add(this, [this] { HidePopup(); });
}

void ProfilePopup::OnShow() {
    BasePopup::OnShow();
    nameInput->SetText(UserProperty::Name());
    CheckNotification();
}

void ProfilePopup::CheckNotification() {
    if (notificationNode) notificationNode->SetActive(UserProperty::IsFirstChangeName() == 0);
}

void ProfilePopup::HidePopup() {
    if (UserProperty::IsFirstChangeName() == 0) GameBroker::FocusPage(std::string(UITabDefine::kHome));
    Hide();
    if (ins == this) ins = nullptr;
}

void ProfilePopup::ConfirmHandler() {
    Confirm().WhenDone(this, [](const Task<>& done) {
        if (done.HasFailed()) Log::Warning("The profile was not confirmed: its upload failed");
    });
}

Task<> ProfilePopup::Confirm() {
    // The rename widget has checked the name as the field lost its focus.
    UserProperty::SetName(nameInput->Text());
    UserProperty::playerAvatarId.Set(avatarHandler->currentAvatarIndex);
    zelto::UserData::Ins()->dirty = true;
    // The popup stays until the boards have the new name and avatar; a failed upload leaves it open.
    co_await LeaderboardHandler::SubmitPlayerData();
    if (UserProperty::IsFirstChangeName() == 0) {
        const BonusConfig* bonus = nullptr;
        for (const BonusConfig& config : Match3GameConfig::Ins()->bonusConfigs) {
            if (config.name == "firstrename") {
                bonus = &config;
                break;
            }
        }
        // The first confirmation counts whether or not a bonus is set; it is paid with the mark, in one save.
        const auto mark = [] {
            UserProperty::IsFirstChangeName.Set(1);
            zelto::UserData::Ins()->dirty = true;
        };
        if (bonus) {
            Popups::HideAll();
            ChestPopup::OpenBundle(ChestRewardType::BONUS, bonus->rewardDetail, mark);
        } else {
            mark();
            zelto::UserData::Ins()->Save();
        }
        // Now that the player is named, the score goes up.
        LeaderboardHandler::AddLeaderboardScore(0);
        GameBroker::FocusPage(std::string(UITabDefine::kHome));
    } else {
        zelto::UserData::Ins()->Save();
    }
    GameBroker::Notify("ReloadLeaderboard");
    Hide();
    if (ins == this) ins = nullptr;
}

void UIProfileButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("ButtonHandler", &UIProfileButton::ButtonHandler);
}

} // namespace Match3::Feature::FLeaderboard
