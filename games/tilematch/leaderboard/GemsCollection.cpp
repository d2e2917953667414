/*
 * Looks up the badge for a gem level or an id in the mode's configuration, and fills the
 * collection screen with a view per badge. On start the handler clones its prefab for each
 * configured badge and gives the copy its data, which ends in a first level check. While enabled,
 * a view listens to the mode's level stat and repeats that check. The gem level is read afresh
 * from the record each time, so a view stores only its own band.
 */
#include "games/tilematch/leaderboard/GemsCollection.h"

#include <functional>

#include "app/shell/player/UserProperty.h"
#include "app/shell/widgets/UIOtherProgressBar.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "games/tilematch/leaderboard/LeaderboardHandler.h"
#include "games/tilematch/leaderboard/LeaderboardRules.h"
#include "games/tilematch/shell/MatchSaveData.h"

namespace tilematch::leaderboard {

namespace {

int GemLevel(const BoardMode& mode) {
    return RecordOf(mode).CurGemsLevel;
}

// The configured rows as bands for the lookup rules, and the badge a band stands for.
const Match3::GemsCollectionElement* Lookup(
    const BoardMode& mode, const std::function<const Badge*(std::span<const std::span<const Badge>>)>& rule) {
    // The BoardConfig is a temporary, but its gems member is a reference into the config
    // singleton, so configs stays valid.
    const std::vector<Match3::GemsCollectionConfig>& configs = mode.config().gems;
    std::vector<std::vector<Badge>> bands;
    for (const Match3::GemsCollectionConfig& config : configs) {
        std::vector<Badge>& row = bands.emplace_back();
        for (const Match3::GemsCollectionElement& badge : config.gemsCollections) {
            row.push_back({badge.id, badge.startLevel, badge.endLevel});
        }
    }
    // Spans are taken only after the rows are full, since a later push_back could move a row's
    // storage and leave a span dangling.
    const std::vector<std::span<const Badge>> groups(bands.begin(), bands.end());
    // The rule must answer with null or a pointer into these bands, because the badge is recovered
    // from the address alone.
    const Badge* found = rule(groups);
    if (!found) return nullptr;
    for (size_t g = 0; g < bands.size(); ++g) {
        // The distance from the row's start is the index: a hit on the third badge of the second
        // row gives g = 1 and offset 2, so configs[1].gemsCollections[2]. The result points into
        // the configuration, as the bands die with this call.
        if (!bands[g].empty() && found >= bands[g].data() && found < bands[g].data() + bands[g].size()) {
            return &configs[g].gemsCollections[static_cast<size_t>(found - bands[g].data())];
        }
    }
    return nullptr;
}

} // namespace

const Match3::GemsCollectionElement* Gems::GetGemsColletion(const BoardMode& mode) {
    const int level = GemLevel(mode);
    return Lookup(mode, [level](auto groups) { return BadgeForLevel(groups, level); });
}

const Match3::GemsCollectionElement* Gems::GetGemsColletion(const BoardMode& mode, int collectionId) {
    const int level = GemLevel(mode);
    return Lookup(mode, [collectionId, level](auto groups) { return BadgeById(groups, collectionId, level); });
}

void GemsCollectionHandlerBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("avatarElementPrefab", avatarElementPrefab);
}

void GemsCollectionHandlerBase::OnStart() {
    InstAvatarElement();
}

// Adds a full set of views and removes none, so run it once per handler.
void GemsCollectionHandlerBase::InstAvatarElement() {
    // Keeps the prefab itself from showing as a badge; the copies are switched on one by one
    // below.
    avatarElementPrefab->SetActive(false);
    for (const Match3::GemsCollectionConfig& config : mode.config().gems) {
        for (const Match3::GemsCollectionElement& badge : config.gemsCollections) {
            const Ref<Node> copy = Clone(avatarElementPrefab, this);
            copy->SetName("Badge" + std::to_string(badge.id));
            copy->SetLocalPosition({0, 0, 0});
            copy->SetLocalScale(1);
            copy->SetActive(true);
            const Ref<UIGemsCollecionElementBase> view = copy->Get<UIGemsCollecionElementBase>();
            // A copy without the view component stays in the scene, but is neither filled nor
            // listed.
            if (!view) continue;
            view->SetData(badge, this);
            avatarElements.push_back(view);
        }
    }
}

void UIGemsCollecionElementBase::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("frame", frame);
    f.Optional("icon", icon);
    f.Optional("nameText", nameText);
    f.Optional("descriptionText", descriptionText);
    f.Optional("coinRewardText", coinRewardText);
}

// The trigger is the level stat, while the check reads CurGemsLevel from the record; a change to
// the record alone refreshes nothing.
void UIGemsCollecionElementBase::OnEnable() {
    UserProperty::Subscribe(mode.levelScope(), this, &UIGemsCollecionElementBase::OnlevelChanged);
}

void UIGemsCollecionElementBase::OnDisable() {
    UserProperty::Unsubscribe(mode.levelScope(), this);
}

void UIGemsCollecionElementBase::SetData(const Match3::GemsCollectionElement& badge,
                                         GemsCollectionHandlerBase* screen) {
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
    // Must come last, as it reads the id and the limits stored above.
    CheckLevel();
}

void UIGemsCollecionElementBase::CheckLevel() {
    // Before its first filling a view has no band.
    if (endLevel == 0 && startLevel == 0 && gemsCollectionId == 0) return;
    // A remote value wins over the configured reward, which is the default.
    const int coins = zelto::RemoteConfig::GetInt("leaderboard_reward", mode.config().coinReward);
    const int level = GemLevel(mode);
    // Both ends belong to the band: 101 to 200 holds 101 and 200, but not 201.
    const bool inBand = startLevel <= level && level <= endLevel;
    // ShowBar has to run before inBand is tested, because it also hides the bar once the player
    // has left the band. A view without a bar gets no coin text either.
    if (!ShowBar(inBand, level) || !inBand) return;
    // What the chest pays: the pair's coins come as Cash at the mode's rate, so its label reads that Cash.
    if (coinRewardText) coinRewardText->SetText(std::to_string(Boards::RewardAmount(mode, coins)));
}

template <const BoardMode& Mode, class Bar>
void UIGemsCollecionElementOf<Mode, Bar>::Describe(Fields& f) {
    UIGemsCollecionElementBase::Describe(f);
    f.Optional("uIProgressBar", uIProgressBar);
}

template <const BoardMode& Mode, class Bar>
bool UIGemsCollecionElementOf<Mode, Bar>::ShowBar(bool inBand, int level) {
    if (!uIProgressBar) return false;
    uIProgressBar->GetNode().SetActive(inBand);
    // Inside the band the level cannot exceed endLevel: for 401 to 500 at level 450 the bar
    // receives 100, 450 and 500.
    if (inBand) uIProgressBar->SetProgress(100, static_cast<float>(level), static_cast<float>(endLevel), 0, 0);
    return true;
}

// The template's members are defined here and not in the header, so each mode's variant must be
// instantiated here for other files to link.
template class UIGemsCollecionElementOf<kTripleBoards, Match3::UICustomProgressbar>;
template class UIGemsCollecionElementOf<kPairBoards, Ziriz2::UICustomProgressbar>;

} // namespace tilematch::leaderboard

namespace Match3::Feature::GemCollection {
REGISTER_CLASS(GemsCollectionHandler);
REGISTER_CLASS(UIGemsCollecionElement);
REGISTER_CLASS(GemsCollectionPopup);
REGISTER_CLASS(UIGemsCollectionButton);
} // namespace Match3::Feature::GemCollection

namespace Ziriz2::Feature::GemCollection {
REGISTER_CLASS(GemsCollectionHandler);
REGISTER_CLASS(UIGemsCollecionElement);
REGISTER_CLASS(GemsCollectionPopup);
REGISTER_CLASS(UIGemsCollectionButton);
} // namespace Ziriz2::Feature::GemCollection
