// The base of a scene service: one instance for the run, found in the scene or made on first use.
#pragma once

#include "engine/scene/World.h"

namespace zelto {

// T is the derived class. An override of OnStart or OnDestroy calls the base's first.
template <class T>
class SingletonMono : public Component {
public:
    // Once an instance has been destroyed, one is no longer made, but one that a scene brings is found: a scene that
    // holds the service and is loaded again has it again. Empty in between.
    static Ref<T> Ins() {
        if (instance) return instance;
        Ref<T> found = World::Find<T>();
        if (!found && !anyDestroyed) found = Node::Create("(Singleton) " + ClassName(typeid(T)))->template Add<T>();
        if (found) Register(found);
        return instance;
    }

protected:
    void OnStart() override {
        if (!instance) Register(Get<T>());
    }

    void OnDestroy() override { anyDestroyed = true; }

private:
    static void Register(const Ref<T>& service) {
        instance = service;
        Node& node = service->GetNode();
        if (!node.Parent()) node.KeepAcrossScenes();
    }

    static inline Ref<T> instance;
    static inline bool anyDestroyed = false;
};

} // namespace zelto
