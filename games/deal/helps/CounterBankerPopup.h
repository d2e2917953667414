// The counter offer: the amount climbs to what the player asks, and the banker thinks it over.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/ui/popups/BasePopup.h"

inline namespace engine {
class Label;
}

class CounterBankerPopup : public zelto::BasePopup {
public:
    static void Show(int currentOffer, int newOffer);
    void SetParams(int offered, int asked);
    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnShow() override;

    Routine Ask();
    void OnBankerDecision(bool accepted) { StartRoutine(this, ShowDecision(accepted)); }
    Routine ShowDecision(bool accepted);
    Tween CountOffer(int from, int to);

    Ref<Label> txtOffer;
    Ref<Node> txtWait, approveStatus, rejectStatus;
    int currentOffer = 0;
    int newOffer = 0;
};
