/*
 * Registers the class, whose code is all in its header.
 */
#include "framework/ui/layout/FixContentSizeFitter.h"

namespace zelto {

REGISTER_CLASS(FixContentSizeFitter);

} // namespace zelto
