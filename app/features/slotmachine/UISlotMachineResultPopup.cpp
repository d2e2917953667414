/*
 * Opens the note popup by its registered name, outside the popup queue, and adds no behaviour to
 * BasePopup.
 */
#include "app/features/slotmachine/UISlotMachineResultPopup.h"

#include "engine/scene/SceneFields.h"

namespace Feature::SlotMachine {

REGISTER_CLASS(UISlotMachineResultPopup);

Ref<UISlotMachineResultPopup> UISlotMachineResultPopup::Show() {
    return BasePopup::Show<UISlotMachineResultPopup>("SlotMachineResultPopup", zelto::PopupShowMethod::NO_QUEUE);
}

} // namespace Feature::SlotMachine
