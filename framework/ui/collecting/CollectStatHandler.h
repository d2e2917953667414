// Watches one stat and plays its increases, counting its widget up.
#pragma once

#include "framework/core/definitions/records/BaseData.h"
#include "framework/ui/collecting/CollectHandler.h"

namespace zelto {

class UIUserStat;

class CollectStatHandler : public CollectHandler {
public:
    CollectStatHandler() : CollectHandler(CollectType::Stat) {}

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PlayAnim() override;
    void OnAnimDone(int count, float percent) override;

    Ref<UIUserStat> uiUserStat;
    // The widget's stat wins over this one.
    UserStatId statId = NoId;

private:
    void OnStatChanged();

    int currentValue = 0;
    int lastValue = 0;
    int diff = 0;
};

} // namespace zelto
