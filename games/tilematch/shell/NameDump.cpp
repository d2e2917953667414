/*
 * Gathers the node names once at start by appending to copyBuffer, so text already loaded into
 * that field stays in front of them; empty entries are skipped.
 */
#include "games/tilematch/shell/NameDump.h"

#include "engine/core/Log.h"
#include "engine/input/Clipboard.h"
#include "engine/scene/SceneFields.h"

namespace Ziriz2 {

REGISTER_CLASS(NameDump);

void NameDump::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("enable", enable);
    f.Optional("objects", objects);
    f.Optional("copyBuffer", copyBuffer);
}

void NameDump::OnStart() {
    if (!enable) return;
    for (const Ref<Node>& node : objects) {
        if (node) copyBuffer += node->Name() + "\n";
    }
    // Runs for an empty list too, replacing what the clipboard held.
    Clipboard::SetText(copyBuffer);
    Log::Info("{}", copyBuffer);
}

} // namespace Ziriz2
