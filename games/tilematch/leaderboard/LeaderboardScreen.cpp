/*
 * Shows the weekly boards and keeps them in step with the player's profile. Confirming a profile
 * sends "ReloadLeaderboard", which switches the lists off and on again, and the confirmed flag
 * decides whether the triple mode's board tab is there. Rows are filled from score data: the
 * metadata picks avatar and badge, the rank picks frame and colour, and the user id picks the
 * highlight. Listeners are added in OnEnable and taken off in OnDisable, so the two must stay
 * paired.
 */
#include "games/tilematch/leaderboard/LeaderboardScreen.h"

#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/tilematch/leaderboard/GemsCollection.h"
#include "games/tilematch/leaderboard/LeaderboardRules.h"
#include "games/tilematch/leaderboard/ProfilePopup.h"

namespace tilematch::leaderboard {

void CheckLeaderboardBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("leaderboardNode", leaderboardNode);
}

void CheckLeaderboardBase::OnEnable() {
    if (leaderboardNode) leaderboardNode->SetActive(true);
    mode.subscribe("ReloadLeaderboard", this, [this] { ReloadLeaderboard(); });
}

void CheckLeaderboardBase::OnDisable() {
    if (leaderboardNode) leaderboardNode->SetActive(false);
    mode.unsubscribe("ReloadLeaderboard", this);
}

// The node goes off now and on again a tenth of a second later, so what lies under it is enabled
// afresh. The delay is unscaled, so a paused or slowed game clock does not hold the lists back.
void CheckLeaderboardBase::ReloadLeaderboard() {
    if (!leaderboardNode) return;
    leaderboardNode->SetActive(false);
    Tween::Delay(this, 0.1f, [this] { leaderboardNode->SetActive(true); }).Unscaled();
}

void LeaderboardInfoPopupBase::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("button", button);
    f.Optional("text", text);
}

void LeaderboardInfoPopupBase::OnStart() {
    if (button) button->onClick.Add(this, [this] { Hide(); });
}

// The button is locked at every show, and OnUpdate unlocks it once the text node is active.
// Without a text node it stays locked.
void LeaderboardInfoPopupBase::OnShow() {
    BasePopup::OnShow();
    if (button) button->SetInteractable(false);
}

void LeaderboardInfoPopupBase::OnUpdate() {
    if (button && text && text->IsActive() && !button->Interactable()) button->SetInteractable(true);
}

void UICountryLeaderboardOSABase::OnStart() {
    // Until a lookup has answered, the mode's own country board stands in: an empty id is refused by the service.
    const std::string country = UserProperty::CountryLeaderboardId();
    // The id is set before the base starts, so the base never begins with a board that still lacks
    // its country.
    board.leaderboardId = country.empty() ? std::string(mode.country) : country;
    UITopLeaderboardOSA::OnStart();
}

void UIPlayerRecordBase::Describe(Fields& f) {
    UILeaderboardRecord::Describe(f);
    f.Optional("playerAvatar", playerAvatar);
    f.Optional("defaultAvatar", defaultAvatar);
    f.Optional("gemsCollectionIcon", gemsCollectionIcon);
    f.Optional("rankFrameImage", rankFrameImage);
    f.Optional("rankFrames", rankFrames);
    f.Optional("rankTextDefaultColor", rankTextDefaultColor);
    f.Optional("rankTextColors", rankTextColors);
    f.Optional("myFrame", myFrame);
}

// The base fills its labels first, and an empty row stops after that, leaving avatar, badge, frame
// and highlight as they were.
void UIPlayerRecordBase::SetData(const zelto::ScoreRow& row) {
    UILeaderboardRecord::SetData(row);
    if (!row) return;
    playerMetadata = row->metadata;
    const PlayerMetadata metadata = MetadataOf(*row);
    if (playerAvatar) {
        // An avatar id that is in no group gives an empty sprite, which the default picture
        // replaces.
        const Sprite avatar = Profiles::GetPlayerAvatar(mode, metadata.avatarId);
        playerAvatar->SetSprite(avatar ? avatar : defaultAvatar);
    }
    // A badge the collection does not know leaves the row's own picture.
    if (gemsCollectionIcon && metadata.gemsCollectionId > 0) {
        if (const Match3::GemsCollectionElement* badge = Gems::GetGemsColletion(mode, metadata.gemsCollectionId)) {
            gemsCollectionIcon->SetSprite(badge->icon);
        }
    }
    SetPlayerRank(row->rank);
    CheckMyRank(row->userId);
}

// The number of frames decides which ranks are special. The frame node is hidden for the others,
// since a row may have shown a top rank before.
void UIPlayerRecordBase::SetPlayerRank(int rank) {
    const std::optional<size_t> look = RankLook(rank, rankFrames.size());
    if (rankFrameImage) {
        rankFrameImage->GetNode().SetActive(look.has_value());
        if (look) rankFrameImage->SetSprite(rankFrames[*look]);
    }
    if (rankText) {
        // The colours may be fewer than the frames: with 3 frames and 2 colours, rank 3 gets its
        // frame but the default text colour.
        rankText->SetColor(look && *look < rankTextColors.size() ? rankTextColors[*look] : rankTextDefaultColor);
    }
}

void UIPlayerRecordBase::CheckMyRank(const std::string& playerId) {
    if (myFrame) myFrame->SetActive(playerId == UserProperty::UserId());
}

} // namespace tilematch::leaderboard

namespace Match3::Feature::FLeaderboard {

REGISTER_CLASS(CheckLeaderboard);
REGISTER_CLASS(LeaderboardTabControl);
REGISTER_CLASS(LeaderboardInfoPopup);
REGISTER_CLASS(UICountryLeaderboardOSA);
REGISTER_CLASS(UILeaderboardLoading);
REGISTER_CLASS(UIPlayerRecord);
REGISTER_CLASS(UILeaderboardButton);
REGISTER_CLASS(LeaderboardPopup);

void LeaderboardTabControl::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("leaderboardTabNode", leaderboardTabNode);
}

void LeaderboardTabControl::OnEnable() {
    UserProperty::Subscribe(UserProperty::IsFirstChangeName.Scope(), this, &LeaderboardTabControl::ReloadLeaderboard);
}

void LeaderboardTabControl::OnDisable() {
    UserProperty::Unsubscribe(UserProperty::IsFirstChangeName.Scope(), this);
}

void LeaderboardTabControl::ReloadLeaderboard() {
    // The flag is 0 until the first profile confirmation sets it to 1.
    if (leaderboardTabNode) leaderboardTabNode->SetActive(UserProperty::IsFirstChangeName() == 1);
}

void UILeaderboardLoading::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("loadingNode", loadingNode);
    f.Optional("uiTopLeaderboardOSA", uiTopLeaderboardOSA);
}

// The marker starts hidden and follows the list's two events: on before loading, off once the
// scores are in.
void UILeaderboardLoading::OnEnable() {
    if (loadingNode) loadingNode->SetActive(false);
    if (!uiTopLeaderboardOSA) return;
    uiTopLeaderboardOSA->onScoresPreLoad.Add(this, [this] { OnScoresPreLoad(); });
    uiTopLeaderboardOSA->onScoresLoaded.Add(this, [this] { OnScoresLoaded(); });
}

void UILeaderboardLoading::OnScoresPreLoad() {
    if (loadingNode) loadingNode->SetActive(true);
}

void UILeaderboardLoading::OnScoresLoaded() {
    if (loadingNode) loadingNode->SetActive(false);
}

void UILeaderboardLoading::OnDisable() {
    if (!uiTopLeaderboardOSA) return;
    uiTopLeaderboardOSA->onScoresPreLoad.Remove(this);
    uiTopLeaderboardOSA->onScoresLoaded.Remove(this);
}

// Runs once, two seconds after the start. The marker doubles as the loading state: if it is still
// on, no answer has come since the last request, so the current period is asked for again. A list
// that has finished is left alone.
void UILeaderboardLoading::OnStart() {
    Tween::Delay(this, 2, [this] {
        if (loadingNode && loadingNode->IsActiveSelf() && uiTopLeaderboardOSA) {
            uiTopLeaderboardOSA->SetTimeForm(zelto::LeaderboardTimeForm::Current);
        }
    }).Unscaled();
}

} // namespace Match3::Feature::FLeaderboard

namespace Ziriz2::Feature::FLeaderboard {

// The pair mode registers neither a tab control nor a loading marker.
REGISTER_CLASS(CheckLeaderboard);
REGISTER_CLASS(LeaderboardInfoPopup);
REGISTER_CLASS(UICountryLeaderboardOSA);
REGISTER_CLASS(UIPlayerRecord);
REGISTER_CLASS(UILeaderboardButton);
REGISTER_CLASS(LeaderboardPopup);

} // namespace Ziriz2::Feature::FLeaderboard
