// Shows the text of one of the player's attributes.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/definitions/records/TypedId.h"
#include "framework/core/observers/IObserver.h"

inline namespace engine {
class Label;
} // namespace engine

namespace zelto {

class UIUserAttribute : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UserAttributeId attribute = -1;
    Ref<Label> target;
    Ref<Label> tmTarget;
};

} // namespace zelto
