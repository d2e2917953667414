/*
 * Reports entering a location when enabled and leaving it when disabled. Both calls read the same
 * field, so it must not change in between.
 */
#include "framework/core/definitions/catalogue/UILocation.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/hub/CoreHandler.h"

namespace zelto {

REGISTER_CLASS(UILocation);

void UILocation::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("location", location);
}

void UILocation::OnEnable() {
    CoreHandler::EnterLocation(location);
}

void UILocation::OnDisable() {
    CoreHandler::ExitLocation(location);
}

} // namespace zelto
