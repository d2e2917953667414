/*
 * Each moment of the node's life runs Apply, which takes the entries in order, so of two that
 * switch the same component at one moment the later wins.
 */
#include "app/shell/widgets/OnOffComponentHandler.h"

#include "engine/scene/SceneFields.h"

REGISTER_CLASS(OnOffComponentHandler);

void OnOffComponentHandler::Data::Describe(Fields& f) {
    f.Optional("active", active);
    f.Required("component", component);
    f.Required("node", node);
    f.Optional("call", call);
}

void OnOffComponentHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("components", components);
}

void OnOffComponentHandler::Apply(Called moment) const {
    for (const Data& entry : components) {
        if (entry.call != moment || !entry.node) continue;
        for (const Ref<Component>& held : entry.node->GetAll<Component>()) {
            Component& candidate = *held;
            // Compares the object's actual class, so a base's name doesn't match a derived
            // component. Several components of the named class are all switched.
            if (ClassName(typeid(candidate)) == entry.component) candidate.SetEnabled(entry.active);
        }
    }
}
