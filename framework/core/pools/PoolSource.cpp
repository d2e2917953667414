/*
 * Gives a pool its names and copies, from the node if there is one, else from the template.
 */
#include "framework/core/pools/PoolSource.h"

namespace zelto {

std::string PoolSource::Name() const {
    // "ui/Coin" gives "Coin"; without a slash, npos + 1 wraps to 0 and keeps the whole id.
    return original ? original->Name() : templateId.substr(templateId.rfind('/') + 1);
}

std::string PoolSource::Id() const {
    return original ? original->Name() : templateId;
}

Ref<Node> PoolSource::MakeInactiveCopy(const NodeRef& parent) const {
    if (original) return Clone(*original, parent, Activation::Inactive);
    return Instantiate(templateId, parent, Activation::Inactive);
}

} // namespace zelto
