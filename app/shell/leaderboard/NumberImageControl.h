// Shows a number as a row of digit pictures.
#pragma once

#include "engine/render/Image.h"

class NumberImageControl : public Component {
public:
    // A negative number shows as 0.
    void SetupNumber(int number);
    void Describe(Fields& f) override;

private:
    Ref<Node> numberTrans;
    Ref<Image> numberPrefab;
    std::array<Sprite, 10> numberSprites;
    std::vector<Ref<Image>> numberImageList;
};
