/*
 * Wires the click of its node's Button to IAPManager::RestoreTransaction, so the node must carry a
 * Button.
 */
#include "framework/store/widgets/UIIAPRestore.h"

#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/Button.h"
#include "framework/store/purchases/IAPManager.h"

namespace zelto {

REGISTER_CLASS(UIIAPRestore);

void UIIAPRestore::OnCreate() {
    Get<Button>()->onClick.Add(this, [] { IAPManager::Ins()->RestoreTransaction(); });
}

} // namespace zelto
