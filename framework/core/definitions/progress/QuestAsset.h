// The catalogue of quests.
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

} // namespace zelto
