// A frame for the panel that promotes other games.
#pragma once

#include "framework/ui/popups/BasePopup.h"

class IGPPopup : public zelto::BasePopup {
public:
    static Ref<IGPPopup> Show();
};
