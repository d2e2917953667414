// Shows, hides or greys out a piece of UI by whether a feature is locked.
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/definitions/records/TypedId.h"

inline namespace engine {
class Control;
class Label;
} // namespace engine

namespace zelto {

class Feature;

class UIFeatureInfo : public Component {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnFeatureUpdated();

    Ref<Node> uiNode;
    Ref<Node> lockNode;
    std::vector<Ref<Control>> buttons;
    FeatureId featureId;
    bool hideOnLocked = true;
    Ref<Label> lockDescriptionText;
    Ref<Feature> feature;
};

} // namespace zelto
