// Switches components on or off at set moments of its node's life.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class OnOffComponentHandler : public Component {
public:
    enum class Called { OnCreate, OnEnable, OnDisable, OnStart };

    struct Data {
        void Describe(Fields& f);

        bool active = true;
        // The class of the component that is meant, among those of `node`.
        std::string component;
        Ref<Node> node;
        Called call = Called::OnCreate;
    };

    void Describe(Fields& f) override;

private:
    void OnCreate() override { Apply(Called::OnCreate); }
    void OnEnable() override { Apply(Called::OnEnable); }
    void OnDisable() override { Apply(Called::OnDisable); }
    void OnStart() override { Apply(Called::OnStart); }

    void Apply(Called moment) const;

    std::vector<Data> components;
};
