/*
 * Reads booster properties from the catalogue entry by id, and finds an owned booster by its type.
 * Stats and attributes share one lookup check.
 */
#include "app/shell/items/Booster.h"

#include "engine/content/Fields.h"

namespace {

template <class Property>
const auto& ValueOf(const Property* property, int id) {
    if (!property) throw std::runtime_error(fmt::format("A booster lacks the property {}", id));
    return property->value;
}

} // namespace

REGISTER_CLASS(Booster);

int BoosterDetail::Stat(int statId) const {
    return ValueOf(Detail()->Stat(statId), statId).AsInt();
}

const zelto::AttributeValue& BoosterDetail::Attr(int attributeId) const {
    return ValueOf(Detail()->Attr(attributeId), attributeId);
}

Ref<Booster> Booster::GetBooster(BoosterType type) {
    // An entry without a type reads as Undo, so a search for Undo can return it.
    return ListExt::Find(FindAll(),
                         [type](const Ref<Booster>& booster) { return booster->TypedDetail().Type() == type; });
}
