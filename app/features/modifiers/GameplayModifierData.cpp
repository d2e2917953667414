/*
 * Turns a base number into a boosted one by a modifier's operation, and binds the modifier's
 * fields, of which only the target is required.
 */
#include "app/features/modifiers/GameplayModifierData.h"

#include "engine/content/Fields.h"

REGISTER_CLASS(GameplayModifierData);

// Order matters when calls are chained: from 100, Add 20 and then Multiply 1.5 give 180, but the
// other way round they give 170.
float GameplayModifierData::ApplyTo(float baseValue) const {
    switch (operation) {
        case ModifierOperation::Add:
            return baseValue + value;
        case ModifierOperation::Multiply:
            return baseValue * value;
        case ModifierOperation::Override:
            return value;
    }
    return baseValue;
}

void GameplayModifierData::Describe(Fields& f) {
    f.Required("target", target);
    f.Optional("operation", operation);
    f.Optional("value", value);
    f.Optional("description", description);
    f.Optional("shortLabel", shortLabel);
    f.Optional("icon", icon);
    f.Optional("condition", condition);
    f.Optional("consumePolicy", consumePolicy);
}
