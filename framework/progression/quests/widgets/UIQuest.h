// One quest's row: its progress, points and rewards, and its claim and navigation buttons. Every part is optional.
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/core/definitions/records/BaseUIData.h"
#include "framework/progression/quests/Quest.h"
#include "framework/progression/quests/QuestIds.h"

class UIProgress;

namespace zelto {

class UIRewardDetail;

class UIQuest : public BaseUIData<std::shared_ptr<Quest>>, public IObserver {
public:
    const std::shared_ptr<zelto::Quest>& Quest() const { return quest; }
    std::shared_ptr<zelto::QuestGroup> QuestGroup() const { return quest ? quest->QuestGroup() : nullptr; }
    Ref<Label> PointRewardText() const { return pointRewardText; }

    void SetData(const std::shared_ptr<zelto::Quest>& shown) override;
    void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }

    void Describe(Fields& f) override;

    // Off, a click on the claim button only raises onQuestClaimed.
    bool autoConsumeReward = true;
    Callback<UIQuest&> onQuestClaimed;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateUI();
    virtual void DoClaim();
    virtual void DoNavigation();

    // When set, the row finds its quest itself.
    QuestId questId;
    Ref<Label> nameText;
    Ref<Label> descriptionText;
    Ref<Label> pointRewardText;
    Ref<ProgressBar> progressor;
    Ref<UIProgress> progress;
    Ref<UIRewardDetail> rewardsContainer;
    Ref<Button> claimButton;
    Ref<Button> navigationButton;
    bool hideClaimButtonWhenInProgress = false;
    bool hideClaimButtonWhenClaimed = false;
    Ref<Node> claimedNode;
    Ref<Node> inProgressNode;

private:
    void ShowProgress();
    void ShowStatus();

    std::shared_ptr<zelto::Quest> quest;
};

} // namespace zelto
