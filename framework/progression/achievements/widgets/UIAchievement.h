// One achievement's row: its goal, progress and reward, and its claim button. Every part is optional.
#pragma once

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/progression/achievements/Achievement.h"

class UIProgress;

namespace zelto {

class UIRewardDetail;

class UIAchievement : public Component, public IObserver {
public:
    // Inside this class the bare name `Achievement` means this method, which is why the type is
    // written with its namespace.
    const std::shared_ptr<zelto::Achievement>& Achievement() const { return achievement; }
    // Null is allowed: the row then follows nothing, and its parts keep what they last showed.
    void SetData(const std::shared_ptr<zelto::Achievement>& shown);
    void OnNotify(IObservable& data, const Scopes& scopes) override;

    void Describe(Fields& f) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> claimedText;
    Ref<Image> icon;
    Ref<UIProgress> progress;
    Ref<UIRewardDetail> rewardContainer;
    Ref<Button> claimButton;

    // Shared with the record, so the row can still read an achievement that was removed from its
    // group on being claimed.
    std::shared_ptr<zelto::Achievement> achievement;
};

} // namespace zelto
