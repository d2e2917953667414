/*
 * Decides once, in OnCreate, by GlobalConfig's CheatEnabled(); nothing here switches the node back
 * on.
 */
#include "framework/ui/widgets/DeveloperOnly.h"

#include "engine/scene/SceneFields.h"
#include "framework/core/definitions/config/GlobalConfig.h"

namespace zelto {

REGISTER_CLASS(DeveloperOnly);

void DeveloperOnly::OnCreate() {
    if (!GlobalConfig::Ins()->CheatEnabled()) SetActive(false);
}

} // namespace zelto
