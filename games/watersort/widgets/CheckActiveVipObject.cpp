/*
 * Sets the node's active state from the VIP level, once on enabling and then through a
 * subscription to the stat's scope.
 */
#include "games/watersort/widgets/CheckActiveVipObject.h"

#include "app/shell/player/UserProperty.h"
#include "engine/content/Fields.h"

namespace CoreKavo {

REGISTER_CLASS(CheckActiveVipObject);

void CheckActiveVipObject::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("showWhenVip", showWhenVip);
}

void CheckActiveVipObject::Apply() {
    // At level 1 with `showWhenVip` false the node is hidden; at level 0 it is shown.
    GetNode().SetActive((UserProperty::Vip() == 1) == showWhenVip);
}

void CheckActiveVipObject::OnEnable() {
    Apply();
    UserProperty::Subscribe(UserProperty::Vip.Scope(), this, &CheckActiveVipObject::Apply);
}

void CheckActiveVipObject::OnDisable() {
    UserProperty::Unsubscribe(UserProperty::Vip.Scope(), this);
}

} // namespace CoreKavo
