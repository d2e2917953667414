// The catalogues of quests: the app's own, and the one that the games keep to themselves.
#pragma once

#include "framework/core/definitions/groups/BaseGroupAsset.h"
#include "framework/core/definitions/layers/Layered.h"
#include "framework/core/definitions/progress/QuestDetail.h"

namespace zelto {

struct QuestGroupLayer;

class QuestAsset : public BaseGroupAsset<QuestAsset, QuestDetail, QuestGroupDetail>, public Layered {
public:
    void Describe(Fields& f) override;
    int GetGroupId(const QuestDetail& quest) const override { return quest.groupId; }

    DataList Quests() const { return Datas(); }
    const QuestGroupLayer* GetQuestGroupLayer(int layerId, int groupId) const;
};

// Quests that a game keeps to itself, such as a calendar of login days. They are the player's quests like the app's,
// but the app's lists of quests (the daily quests and their separate quests) walk QuestAsset alone and never show them.
// No id may stand in both catalogues.
class GameQuestAsset : public BaseGroupAsset<GameQuestAsset, QuestDetail, QuestGroupDetail> {
public:
    int GetGroupId(const QuestDetail& quest) const override { return quest.groupId; }
    void Validate(Problems& problems) override;
};

// Both catalogues as one, the app's first: what the player's quests are made of.
namespace QuestCatalogue {
const QuestDetail* Find(int id);
std::vector<const QuestDetail*> FindByGroup(int groupId);
const QuestGroupDetail* FindGroup(int groupId);
std::vector<const QuestGroupDetail*> Groups();
} // namespace QuestCatalogue

} // namespace zelto
