#include "games/tilematch/leaderboard/ProfilePopup.h"

#include "app/shell/player/UserProperty.h"
#include "engine/content/Resources.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "games/tilematch/config/Match3GameConfig.h"
#include "games/tilematch/leaderboard/LeaderboardHandler.h"
#include "games/tilematch/leaderboard/LeaderboardRules.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/rewards/ChestPopup.h"

namespace Match3::Feature::FLeaderboard {
REGISTER_CLASS(ProfilePopup);
REGISTER_CLASS(UIProfileButton);

using namespace tilematch::leaderboard;

namespace {

const std::string& ForbiddenNames() {
    static const std::string text = Resources::LoadText("forbidden_names").value_or("");
    return text;
}

} // namespace

Ref<ProfilePopup> ProfilePopup::Show() {
    return ShowWithParamsAndMethod<ProfilePopup>("Profile", zelto::PopupShowMethod::NO_QUEUE);
}

void ProfilePopup::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("nameInput", nameInput);
    f.Optional("notiNode", notiNode);
    f.Optional("notiName", notiName);
    f.Required("avatarGrid", avatarGrid);
    f.Required("avatarCell", avatarCell);
    f.Optional("avatarCount", avatarCount);
    f.Optional("minLength", minLength);
    f.Optional("maxLength", maxLength);
    f.Action("ConfirmHandler", &ProfilePopup::ConfirmHandler);
}

void ProfilePopup::OnStart() {
    avatarCell->SetActive(false);
    for (int id = 1; id <= avatarCount; ++id) {
        const Ref<Node> cell = Clone(avatarCell, avatarGrid);
        cell->SetName("Avatar" + std::to_string(id));
        cell->SetActive(true);
        if (const Ref<Node> icon = cell->FindChild("Icon")) {
            if (const Ref<Image> image = icon->Get<Image>()) {
                image->SetSprite(Sprite::Find("icon/avatar-" + std::to_string(id)));
            }
        }
        if (const Ref<Button> button = cell->Get<Button>()) button->onClick.Add(this, [this, id] { SelectAvatar(id); });
        cells.push_back(cell);
    }
    ShowSelection();
}

void ProfilePopup::OnShow() {
    BasePopup::OnShow();
    preName = UserProperty::Name();
    nameInput->SetText(preName);
    currentAvatarIndex = std::max(1, static_cast<int>(UserProperty::playerAvatarId()));
    if (notiNode) notiNode->SetActive(false);
    ShowSelection();
}

void ProfilePopup::SelectAvatar(int avatarId) {
    currentAvatarIndex = avatarId;
    ShowSelection();
}

void ProfilePopup::ShowSelection() {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (const Ref<Node> mark = cells[i]->FindChild("Selected")) {
            mark->SetActive(static_cast<int>(i) + 1 == currentAvatarIndex);
        }
    }
}

void ProfilePopup::ConfirmHandler() {
    const std::string typed = nameInput->Text();
    const NameCheck check = CheckName(Fork::Triple, typed, ForbiddenNames(), minLength, maxLength);
    if (check != NameCheck::Accepted) {
        if (notiNode) notiNode->SetActive(true);
        if (notiName) notiName->SetText(NameWarning(check, minLength, maxLength));
        nameInput->SetText(preName);
        return;
    }
    preName = typed;
    UserProperty::SetName(typed);
    UserProperty::playerAvatarId.Set(currentAvatarIndex);
    zelto::UserData::Ins()->dirty = true;
    LeaderboardHandler::SubmitPlayerData().IgnoreFailure();
    GameBroker::Notify("ReloadLeaderboard");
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
        Hide();
        if (bonus) {
            ChestPopup::OpenBundle(ChestRewardType::BONUS, bonus->rewardDetail, mark);
        } else {
            mark();
            zelto::UserData::Ins()->Save();
        }
        // Now that the player is named, the score goes up.
        LeaderboardHandler::AddLeaderboardScore(0);
        return;
    }
    zelto::UserData::Ins()->Save();
    Hide();
}

void UIProfileButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("ButtonHandler", &UIProfileButton::ButtonHandler);
}

} // namespace Match3::Feature::FLeaderboard
