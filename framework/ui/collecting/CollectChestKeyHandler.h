// Plays the gains of chest keys.
#pragma once

#include "framework/ui/collecting/CollectHandler.h"

namespace zelto {

class CollectChestKeyHandler : public CollectHandler {
public:
    CollectChestKeyHandler() : CollectHandler(CollectType::ChestKey) {}
};

} // namespace zelto
