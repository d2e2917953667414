// The base of a scene service: one instance for the run, found in the scene or made on first use.
#pragma once

#include "engine/scene/World.h"

namespace zelto {

// T is the derived class. An override of OnStart or OnDestroy calls the base's first.
template <class T>
class SingletonMono : public Component {
public:
    // Empty for the rest of the run once the instance has been destroyed.
    static Ref<T> Ins() {
        if (instance || applicationIsQuitting) return instance;
        Ref<T> found = World::Find<T>();
        if (!found) found = Node::Create("(Singleton) " + ClassName(typeid(T)))->template Add<T>();
        Register(found);
        return instance;
    }

protected:
    void OnStart() override {
        if (!instance) Register(Get<T>());
    }

    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static void Register(const Ref<T>& service) {
        instance = service;
        Node& node = service->GetNode();
        if (!node.Parent()) node.KeepAcrossScenes();
    }

    static inline Ref<T> instance;
    static inline bool applicationIsQuitting = false;
};

} // namespace zelto
