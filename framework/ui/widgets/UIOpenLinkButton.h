// Makes the button on its node open an address.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/links/LinkUrl.h"

namespace zelto {

class UIOpenLinkButton : public Component {
public:
    void Describe(Fields& f) override;

private:
    void OnStart() override;

    LinkUrl link;
};

} // namespace zelto
