#include "games/tilematch/leaderboard/GemsCollection.h"

#include <functional>

#include "app/shell/player/UserProperty.h"
#include "app/shell/widgets/UIOtherProgressBar.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/tilematch/leaderboard/LeaderboardRules.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace Match3::Feature::GemCollection {

REGISTER_CLASS(GemsCollectionHandler);
REGISTER_CLASS(UIGemsCollecionElement);
REGISTER_CLASS(GemsCollectionPopup);
REGISTER_CLASS(UIGemsCollectionButton);

namespace {

int GemLevel() {
    return Match3SaveData::Ins()->CurGemsLevel;
}

// The configured rows as bands for the lookup rules, and the badge a band stands for.
const GemsCollectionElement* Lookup(const std::function<const tilematch::leaderboard::Badge*(
                                        std::span<const std::span<const tilematch::leaderboard::Badge>>)>& rule) {
    const std::vector<GemsCollectionConfig>& configs = Match3GameConfig::Ins()->gemsCollectionConfigs;
    std::vector<std::vector<tilematch::leaderboard::Badge>> bands;
    for (const GemsCollectionConfig& config : configs) {
        std::vector<tilematch::leaderboard::Badge>& row = bands.emplace_back();
        for (const GemsCollectionElement& badge : config.gemsCollections) {
            row.push_back({badge.id, badge.startLevel, badge.endLevel});
        }
    }
    const std::vector<std::span<const tilematch::leaderboard::Badge>> groups(bands.begin(), bands.end());
    const tilematch::leaderboard::Badge* found = rule(groups);
    if (!found) return nullptr;
    for (size_t g = 0; g < bands.size(); ++g) {
        if (!bands[g].empty() && found >= bands[g].data() && found < bands[g].data() + bands[g].size()) {
            return &configs[g].gemsCollections[static_cast<size_t>(found - bands[g].data())];
        }
    }
    return nullptr;
}

} // namespace

const GemsCollectionElement* GemsCollectionHandler::GetGemsColletion() {
    const int level = GemLevel();
    return Lookup([level](auto groups) { return tilematch::leaderboard::BadgeForLevel(groups, level); });
}

const GemsCollectionElement* GemsCollectionHandler::GetGemsColletion(int collectionId) {
    const int level = GemLevel();
    return Lookup(
        [collectionId, level](auto groups) { return tilematch::leaderboard::BadgeById(groups, collectionId, level); });
}

void GemsCollectionHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("avatarElementPrefab", avatarElementPrefab);
}

void GemsCollectionHandler::OnStart() {
    InstAvatarElement();
}

void GemsCollectionHandler::InstAvatarElement() {
    avatarElementPrefab->SetActive(false);
    for (const GemsCollectionConfig& config : Match3GameConfig::Ins()->gemsCollectionConfigs) {
        for (const GemsCollectionElement& badge : config.gemsCollections) {
            const Ref<Node> copy = Clone(avatarElementPrefab, this);
            copy->SetName("Badge" + std::to_string(badge.id));
            copy->SetLocalPosition({0, 0, 0});
            copy->SetLocalScale(1);
            copy->SetActive(true);
            const Ref<UIGemsCollecionElement> view = copy->Get<UIGemsCollecionElement>();
            if (!view) continue;
            view->SetData(badge, this);
            avatarElements.push_back(view);
        }
    }
}

void UIGemsCollecionElement::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("frame", frame);
    f.Optional("icon", icon);
    f.Optional("nameText", nameText);
    f.Optional("descriptionText", descriptionText);
    f.Optional("uIProgressBar", uIProgressBar);
    f.Optional("coinRewardText", coinRewardText);
}

void UIGemsCollecionElement::OnEnable() {
    UserProperty::Subscribe(UserProperty::Match3Level.Scope(), this, &UIGemsCollecionElement::OnlevelChanged);
}

void UIGemsCollecionElement::OnDisable() {
    UserProperty::Unsubscribe(UserProperty::Match3Level.Scope(), this);
}

void UIGemsCollecionElement::SetData(const GemsCollectionElement& badge, GemsCollectionHandler* screen) {
    parent = screen;
    if (icon) icon->SetSprite(badge.icon);
    if (frame) frame->SetSprite(badge.frame);
    gemsCollectionId = badge.id;
    if (nameText) nameText->SetText(badge.name);
    startLevel = badge.startLevel;
    endLevel = badge.endLevel;
    if (descriptionText) {
        descriptionText->SetText("Level " + std::to_string(startLevel) + " - " + std::to_string(endLevel));
    }
    CheckLevel();
}

void UIGemsCollecionElement::CheckLevel() {
    // Before its first filling a view has no band.
    if (endLevel == 0 && startLevel == 0 && gemsCollectionId == 0) return;
    const int coins = zelto::RemoteConfig::GetInt("leaderboard_reward", Match3GameConfig::Ins()->leaderboardCoinReward);
    const int level = GemLevel();
    const bool inBand = startLevel <= level && level <= endLevel;
    if (!uIProgressBar) return;
    uIProgressBar->GetNode().SetActive(inBand);
    if (!inBand) return;
    uIProgressBar->SetProgress(100, static_cast<float>(level), static_cast<float>(endLevel), 0, 0);
    if (coinRewardText) coinRewardText->SetText(std::to_string(coins));
}

Ref<GemsCollectionPopup> GemsCollectionPopup::Show() {
    return ShowWithParamsAndMethod<GemsCollectionPopup>("GemsCollection", zelto::PopupShowMethod::NO_QUEUE);
}

void UIGemsCollectionButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("ButtonHandler", &UIGemsCollectionButton::ButtonHandler);
}

} // namespace Match3::Feature::GemCollection
