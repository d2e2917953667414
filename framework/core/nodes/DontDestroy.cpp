/*
 * Marks the node once, when the component is created.
 */
#include "framework/core/nodes/DontDestroy.h"

namespace zelto {

REGISTER_CLASS(DontDestroy);

void DontDestroy::OnCreate() {
    GetNode().KeepAcrossScenes();
}

} // namespace zelto
