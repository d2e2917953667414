// Looks for a newer version of the app, and has the store download and install it.
#pragma once

#include "engine/core/Event.h"
#include "engine/motion/Routine.h"
#include "framework/core/singletons/SingletonMono.h"
#include "platform/cloud/AppUpdates.h"

namespace zelto {

class GameUpdator : public SingletonMono<GameUpdator> {
public:
    // A request whose values are set by hand.
    struct SimulateAppRequest : platform::AppUpdateRequest {
        void UpdateProgress(float progress) {
            downloadProgress = progress;
            isDone = progress >= 1;
        }
        void UpdateStatus(platform::AppUpdateStatus newStatus) { status = newStatus; }
    };

    // Does nothing unless the configuration says `autoUpdate`.
    void CheckForUpdate();
    // Installs the download that onAskForInstallUpdate asked about, once.
    static void InstallUpdate();

    using UpdateEvent = Event<const platform::AppUpdateRequest&>;
    static inline UpdateEvent onUpdateStarted;
    // Each frame of the download.
    static inline UpdateEvent onUpdateProgress;
    // However the download ended.
    static inline UpdateEvent onUpdateCompleted;
    // While this has a handler, a finished download waits for InstallUpdate.
    static inline UpdateEvent onAskForInstallUpdate;
};

} // namespace zelto
