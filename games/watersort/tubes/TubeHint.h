// The hint markers of a tube while another is selected: a correct target or a wrong one. Either may be absent.
#pragma once

#include "engine/scene/Component.h"

namespace CoreKavo {

class TubeHint : public Component {
public:
    void Describe(Fields& f) override;

    void ShowCorrect();
    void ShowWrong();
    // Both off when hide is set, both on when not.
    void HideAll(bool hide);

    Ref<Node> hintCorrect;
    Ref<Node> hintWrong;
};

} // namespace CoreKavo
