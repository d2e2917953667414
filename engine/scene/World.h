// Owns every node, and runs the components' hooks for the frame loop.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

inline namespace engine {

class World {
public:
    // The roots that are kept across scene loads, then the current scene's.
    static std::vector<Node*> Roots();

    // By name, or by a path that begins at any depth.
    static Ref<Node> FindNode(std::string_view path, Search search = Search::ActiveOnly);

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        return Top().GetAllInChildren<T>(search);
    }

    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        return Top().GetInChildren<T>(search);
    }

    // To the active node of that name; says whether anything received it.
    static bool SendMessage(std::string_view nodeName, std::string_view action, const Value& argument = {});

    static int NodeCount();

    // For the frame loop.
    static void RunFixedUpdates();
    static void RunPendingStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestruction();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    // For the scene loader: marks every root that isn't kept for destruction.
    static void DestroyScene();

private:
    friend class Component;
    friend class Node;
    friend class NodeBuilder;

    static Node& Top();
    static Node& KeptRoot();
    static Node& SceneRoot();

    static void StartUpdating(Component& component);
    static void StopUpdating(Component& component);
    static void RunOnStarted(void (Component::*hook)());
    template <class Notify>
    static void NotifyAll(Notify notify);

    static void DestroyLater(Node& node, float delay);
    static void DestroyLater(Component& component);
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
    static void Retire(Component& component);
};

} // namespace engine
