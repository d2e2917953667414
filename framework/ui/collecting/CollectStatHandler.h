// Watches one stat and plays its increases, counting its widget up. A rise made while it was disabled plays as it
// comes back, as a currency's gain made away from its counter does; one made before it was made doesn't.
#pragma once

#include "framework/core/definitions/records/BaseData.h"
#include "framework/ui/collecting/CollectHandler.h"

namespace zelto {

class UIUserStat;

class CollectStatHandler : public CollectHandler {
public:
    CollectStatHandler() : CollectHandler(CollectType::Stat) {}

    void Describe(Fields& f) override;

    // What the stat gained that is still to fly in: taken up, and not yet taken by a play.
    int Unflown() const { return unflown; }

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
    bool CanFly() const;

    // The stat that `currentValue` was last read from, kept across disabled periods.
    UserStatId seenStatId = NoId;
    int currentValue = 0;
    int lastValue = 0;
    int diff = 0;
    int unflown = 0;
};

} // namespace zelto
