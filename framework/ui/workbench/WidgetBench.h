// Feeds the workbench scenes' widgets with sample data, and does what their buttons ask.
#pragma once

#include "engine/scene/Component.h"

inline namespace engine {
class RecyclingList;
} // namespace engine

class UIProgress;

namespace zelto {

class UIBaseRewardNode;
class UICountDownTime;
class UIRewardDetail;

class WidgetBench : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;
    void GainBehindPopup();
    void GainStat();
    void ShowInfo(const std::string& text);
    void ShowToast();
    void ShowTooltip(const std::string& nodeName);

    Ref<UIRewardDetail> rewards;
    Ref<UIBaseRewardNode> claimable;
    Ref<UIProgress> progress;
    std::vector<Ref<UICountDownTime>> countdowns;
    Ref<RecyclingList> list;
};

} // namespace zelto
