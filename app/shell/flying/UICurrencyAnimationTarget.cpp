/*
 * Hands the counter to UICurrencyMoveAnimation at start, filed under its type. If there is no
 * instance at that moment, the counter isn't registered.
 */
#include "app/shell/flying/UICurrencyAnimationTarget.h"

#include "app/shell/flying/UICurrencyMoveAnimation.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(UICurrencyAnimationTarget);

void UICurrencyAnimationTarget::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("type", type);
}

void UICurrencyAnimationTarget::OnStart() {
    if (const Ref<UICurrencyMoveAnimation> burst = UICurrencyMoveAnimation::Ins()) burst->SetupTarget(this);
}
