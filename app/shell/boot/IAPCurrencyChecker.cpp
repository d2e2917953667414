/*
 * Registers the class, whose one method stands in the header.
 */
#include "app/shell/boot/IAPCurrencyChecker.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(IAPCurrencyChecker);
