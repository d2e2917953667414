// The mode's pointing hand: a tap switches the drag off and ends any drag under way, a drag switches the tap off, and
// the finger's move runs on unscaled time, so that the hand goes on while the game is paused.
#pragma once

#include "framework/ui/tutorial/UITutorialHand.h"

namespace CoreKavo {

class UITutorialHand : public zelto::UITutorialHand {
public:
    void Play() override;
    void PlayDrag(Vec2 from, Vec2 to, float duration) override;
    void OnDragStart() override;
    void Hide() override;

    // From the finger's press until its move has come back.
    bool OnStartDrag() const { return onStartDrag; }

private:
    bool onStartDrag = false;
};

} // namespace CoreKavo
