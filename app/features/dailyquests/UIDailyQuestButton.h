// The menu's way to the daily quests, with a dot for a waiting claim and the share that is done.
#pragma once

#include "app/features/dailyquests/DailyQuestTracking.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Image;
class Label;
} // namespace engine

namespace Feature::DailyQuest {

class UIDailyQuestButton : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    Routine KeepCurrent();
    void RefreshQuestState();

    Ref<Node> notiImage;
    Ref<Image> progressFillImage;
    Ref<Label> progressText;
    ImpressionThrottle impressions;
};

} // namespace Feature::DailyQuest
