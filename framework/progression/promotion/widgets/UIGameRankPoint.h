// A rating as a row of stars, the last of them partly filled.
#pragma once

#include "engine/render/Image.h"

namespace zelto {

class UIGameRankPoint : public Component {
public:
    void SetValue(float value);

    void Describe(Fields& f) override;

private:
    // The images on and below its node, unless given.
    std::vector<Ref<Image>> stars;
};

} // namespace zelto
