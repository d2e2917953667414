// One page of a tab bar. Its node's name is the tab's.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {

class UITabContent : public Component {
public:
    void Show(bool show) const { SetActive(show); }
};

} // namespace zelto
