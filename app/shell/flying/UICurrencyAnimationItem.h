// One icon of a burst of money or experience.
#pragma once

#include "app/shell/flying/UICurrencyAnimationTarget.h"
#include "engine/render/Image.h"

// Its active state doubles as its pool state: an animation switches it on, and the end of that
// animation makes it available for the next burst.
class UICurrencyAnimationItem : public Component {
public:
    void DoExploreAndMoveAnimation(const UICurrencyAnimationTarget& target, float delay);
    void DoExploreAndDisappearAnimation(const UICurrencyAnimationTarget& target);

    void Describe(Fields& f) override;

private:
    void PrepareItemImage(UIAnimationTarget type);
    void ResetItem();

    Sprite moneySprite;
    Sprite expSprite;
    Ref<Image> objImg;
};
