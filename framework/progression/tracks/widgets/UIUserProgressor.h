// A bar for the progress within the current step of a track, with the level and the next reward.
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/progress/ProgressBar.h"
#include "framework/core/definitions/progress/StatProgressGroupDetail.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/observers/IObserver.h"

namespace zelto {

class UIRewardDetail;

class UIUserProgressor : public Component, public IObserver {
public:
    void UpdateProgress();

    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& f) override;
    void OnAfterLoad() override;

private:
    void OnStart() override;

    bool UseBuffer() const { return bufferStat != NoId && bufferProgressor; }
    int ShownProgress() const;
    void ShowLevel(int value);
    void UpdateAccumulatedProgress();
    void EnterLevel(bool rose);
    const ProgressDetail* NextStep() const;
    void UpdateReward();
    void UpdateLines();
    Vec2 AlongLines(float share) const;

    UserStatId stat = NoId;
    // This and the bar are its own node's unless given.
    Ref<Label> target;
    Ref<ProgressBar> progressor;
    // Texts or term keys around the level.
    std::string prefix;
    std::string suffix;
    bool autoUpdate = false;
    // Its first child is the pattern of the ticks, and is never shown.
    Ref<Node> lineContainer;
    bool vertical = false;
    Ref<Node> cursor;
    Ref<UIRewardDetail> rewards;
    Ref<ProgressBar> bufferProgressor;

    const StatProgressGroupDetail* progressGroup = nullptr;
    int lastValue = 0;
    int bufferStat = NoId;
};

} // namespace zelto
