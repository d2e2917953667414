/*
 * Narrows the play to the requests of one item definition and leaves those of other items in the
 * store.
 */
#include "framework/ui/collecting/CollectItemHandler.h"

#include "engine/scene/SceneFields.h"

namespace zelto {

REGISTER_CLASS(CollectItemHandler);

void CollectItemHandler::Describe(Fields& f) {
    CollectHandler::Describe(f);
    f.Optional("itemType", itemType);
}

void CollectItemHandler::PlayAnim() {
    DoPlay(CollectingManager::Ins()->FindItems(itemType, true));
}

} // namespace zelto
