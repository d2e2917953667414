/*
 * Registers the chest key handler, whose playing is all inherited.
 */
#include "framework/ui/collecting/CollectChestKeyHandler.h"

namespace zelto {

REGISTER_CLASS(CollectChestKeyHandler);

} // namespace zelto
