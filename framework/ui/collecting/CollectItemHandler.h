// Plays the gains of one kind of item.
#pragma once

#include "framework/ui/collecting/CollectHandler.h"

namespace zelto {

class CollectItemHandler : public CollectHandler {
public:
    CollectItemHandler() : CollectHandler(CollectType::Item) {}

    void Describe(Fields& f) override;

protected:
    void PlayAnim() override;

    ItemDefinitionId itemType;
};

} // namespace zelto
