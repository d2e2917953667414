/*
 * Registers the page component, whose one method is inline in its header.
 */
#include "framework/ui/tabs/UITabContent.h"

namespace zelto {

REGISTER_CLASS(UITabContent);

} // namespace zelto
