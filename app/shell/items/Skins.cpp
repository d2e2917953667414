/*
 * Registers both item classes, whose behaviour comes entirely from TypedItem.
 */
#include "app/shell/items/Skins.h"

#include "engine/content/Fields.h"

REGISTER_CLASS(Theme);
REGISTER_CLASS(Tube);
