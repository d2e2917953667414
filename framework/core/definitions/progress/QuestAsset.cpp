/*
 * Joins two quest catalogues, either of which may be absent. The QuestCatalogue functions that
 * look up an id ask QuestAsset first and turn to GameQuestAsset only when it has no match. An id
 * in both would therefore hide the game's entry, which is why GameQuestAsset::Validate reports
 * such ids.
 */
#include "framework/core/definitions/progress/QuestAsset.h"

#include "engine/content/Fields.h"
#include "framework/core/definitions/layers/LayerDetail.h"

namespace zelto {

REGISTER_CLASS(QuestAsset);
REGISTER_CLASS(GameQuestAsset);

void QuestAsset::Describe(Fields& f) {
    BaseGroupAsset::Describe(f);
    // The class has two bases with content fields, and each must be described by name.
    Layered::Describe(f);
}

// Null means either that the layer is unknown or that it has no entry for the group.
const QuestGroupLayer* QuestAsset::GetQuestGroupLayer(int layerId, int groupId) const {
    const LayerDetail* layer = GetLayerById(layerId);
    return layer ? FindBy(layer->questGroups, &QuestGroupLayer::groupId, groupId) : nullptr;
}

void GameQuestAsset::Validate(Problems& problems) {
    BaseGroupAsset::Validate(problems);
    const QuestAsset* app = QuestAsset::Ins();
    // With no app catalogue there is nothing to clash with.
    if (!app) return;
    for (const QuestDetail* quest : Datas()) {
        if (app->Find(quest->id)) problems.Add("quest " + std::to_string(quest->id) + " is in QuestAsset too");
    }
    for (const QuestGroupDetail* group : Groups()) {
        if (app->FindGroup(group->id)) problems.Add("group " + std::to_string(group->id) + " is in QuestAsset too");
    }
}

namespace QuestCatalogue {

const QuestDetail* Find(int id) {
    const QuestDetail* found = QuestAsset::Ins() ? QuestAsset::Ins()->Find(id) : nullptr;
    if (!found && GameQuestAsset::Ins()) found = GameQuestAsset::Ins()->Find(id);
    return found;
}

std::vector<const QuestDetail*> FindByGroup(int groupId) {
    // The group's presence picks the catalogue, not the number of quests found: an app group
    // without quests does not fall through to the game's catalogue.
    if (QuestAsset::Ins() && QuestAsset::Ins()->FindGroup(groupId)) return QuestAsset::Ins()->FindByGroup(groupId);
    return GameQuestAsset::Ins() ? GameQuestAsset::Ins()->FindByGroup(groupId) : std::vector<const QuestDetail*>{};
}

const QuestGroupDetail* FindGroup(int groupId) {
    const QuestGroupDetail* found = QuestAsset::Ins() ? QuestAsset::Ins()->FindGroup(groupId) : nullptr;
    if (!found && GameQuestAsset::Ins()) found = GameQuestAsset::Ins()->FindGroup(groupId);
    return found;
}

std::vector<const QuestGroupDetail*> Groups() {
    std::vector<const QuestGroupDetail*> groups;
    if (QuestAsset::Ins()) groups = QuestAsset::Ins()->Groups();
    // Nothing is merged: a group id in both catalogues would appear twice here, while FindGroup
    // gives the app's alone.
    if (GameQuestAsset::Ins()) std::ranges::copy(GameQuestAsset::Ins()->Groups(), std::back_inserter(groups));
    return groups;
}

} // namespace QuestCatalogue

} // namespace zelto
