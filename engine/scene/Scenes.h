// Scene loading. A scene is a "NAME.scene.yaml" file: its `children` are the roots, and it may have an `index`, a
// `preload`, a list of asset paths, and an `unpack`, another such list.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/async/Task.h"

inline namespace engine {

class Scenes {
public:
    // Replaces the scene between this frame and the next. The task ends when the new scene's components have been
    // created, and fails when there is no such scene.
    static Task<> Load(std::string_view name);
    static Task<> Load(int index);

    // Does ahead of a load what doesn't change the world: works out the scene's nodes, and loads the assets that its
    // `preload` lists, so that the frame that switches to it has less to do; the assets that its `unpack` lists, too
    // large to read in one frame and wanted after the switch, begin to be unpacked off the frame (or else in the frame
    // that switches to it). Nothing for a scene that doesn't exist.
    static void Prepare(std::string_view name);

    static bool Exists(std::string_view name);
    // Empty before the first load.
    static const std::string& CurrentName();
    // -1 for a scene without one.
    static int CurrentIndex();
    // Differs for each load, even of the same scene.
    static int CurrentHandle();

    // Start-up hooks, raised once around the first load.
    static inline Event<> onBeforeFirstScene;
    static inline Event<> onAfterFirstScene;
    // With the scene's name.
    static inline Event<const std::string&> onLoaded;

    // For the frame loop.
    static void RunPendingLoads();
};

} // namespace engine
