// A quest group on screen: its rows, its countdown and its point bar, to which earned points fly.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/Image.h"
#include "framework/progression/quests/widgets/UIQuest.h"
#include "framework/ui/lists/UIListContainer.h"

namespace zelto {

class TickInterval;
class UICountDownTime;
class UIQuestPointProgress;

class UIQuestGroup : public Component {
public:
    // Null when the group wasn't active as this was enabled.
    const std::shared_ptr<zelto::QuestGroup>& QuestGroup() const { return group; }

    void Describe(Fields& f) override;

    Callback<UIQuest&> onQuestClaimed;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The group holds other quests now.
    virtual void OnGroupRefeshed();
    virtual void OnGroupUpdated();
    virtual void OnQuestClaimed(UIQuest& uiQuest);
    virtual void OnPointUpdated(int lastPoint, int currentPoint);
    // One is added if the node has none.
    TickInterval& GetTickInterval() const;

    QuestGroupId groupId = NoId;
    Ref<Node> questContainer;
    Ref<UICountDownTime> refeshTimeText;
    bool statusSorting = false;
    bool autoConsumeReward = true;
    Ref<UIQuestPointProgress> pointProgress;
    Ref<Image> pointImage;
    Ref<AudioSource> pointSfx;

    UIListContainer<std::shared_ptr<Quest>, UIQuest> rows;
    // The row that was claimed last.
    Ref<UIQuest> questClaimed;

private:
    void SortRows();
    void FlyPoint(Vec3 from, float delay);

    std::shared_ptr<zelto::QuestGroup> group;
};

} // namespace zelto
