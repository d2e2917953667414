// One behaviour of a node. docs/architecture.md says when each hook runs.
#pragma once

#include "engine/content/Record.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

inline namespace engine {

class Component : public Record {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not in a constructor.
    Node& GetNode() const { return *ownNode; }

    // Switches the whole node.
    void SetActive(bool active) const { ownNode->SetActive(active); }

    // This component's own switch.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return isRunning; }

    // A neighbour on the same node.
    template <class T>
    Ref<T> Get() const {
        return ownNode->Get<T>();
    }

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

    void Describe(Fields& f) override;
    std::string LogName() const override;

    // Something wrote one of the listed fields directly, as a clip does.
    virtual void OnFieldsChanged() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The node's size has changed while the component is enabled.
    virtual void OnResize() {}

    virtual void OnPause(bool paused) {}
    virtual void OnFocus(bool focused) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class NodeBuilder;
    friend class World;

    enum class Stage : uint8_t { Unborn, Creating, Created, Started, Destroyed };

    bool IsCreated() const { return lifeStage == Stage::Created || lifeStage == Stage::Started; }
    // Runs whichever of create, enable and disable the switches now call for.
    void CatchUp();
    void RunHook(void (Component::*hook)());

    Node* ownNode = nullptr;
    size_t updateSlot = 0;
    Stage lifeStage = Stage::Unborn;
    bool isEnabled = true;
    bool isRunning = false;
};

} // namespace engine
