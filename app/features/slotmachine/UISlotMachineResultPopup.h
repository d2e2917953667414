// A note that the cases have been topped up.
#pragma once

#include "framework/ui/popups/BasePopup.h"

namespace Feature::SlotMachine {

class UISlotMachineResultPopup : public zelto::BasePopup {
public:
    static Ref<UISlotMachineResultPopup> Show();
};

} // namespace Feature::SlotMachine
