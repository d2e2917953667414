// Loads the popup templates that say `onDemand: true` ahead of their use, and hands them to the popup system.
#pragma once

#include <string>

inline namespace engine {
class Document;
}

namespace PopupTemplateResolver {

// Becomes the popups' resolver, and starts to load them all.
void Install();
// Null while it isn't loaded. Asking starts the load, so a later request finds it.
const Document* Resolve(const std::string& popupName);
void Clear();

} // namespace PopupTemplateResolver
