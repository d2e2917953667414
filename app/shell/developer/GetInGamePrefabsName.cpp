/*
 * At start, if enabled, joins the names of the listed nodes into one text and sends it to both the
 * clipboard and the log.
 */
#include "app/shell/developer/GetInGamePrefabsName.h"

#include "engine/core/Log.h"
#include "engine/input/Clipboard.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(GetInGamePrefabsName);

void GetInGamePrefabsName::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("enable", enable);
    f.Optional("objects", objects);
}

void GetInGamePrefabsName::OnStart() {
    if (!enable) return;
    std::string copyBuffer;
    // A newline follows the last name too.
    for (const Ref<Node>& object : objects) copyBuffer += object->Name() + '\n';
    Clipboard::SetText(copyBuffer);
    Log::Info("{}", copyBuffer);
}
