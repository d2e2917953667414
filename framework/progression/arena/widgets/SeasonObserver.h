// Lets a widget follow the season while it is enabled.
#pragma once

#include "framework/core/observers/IObserver.h"

namespace zelto {

class SeasonObserver : public IObserver {
protected:
    ~SeasonObserver() = default;

    // Of UserData: the experience stat and these. OnNotify runs at once.
    void ObserveSeason(Scopes scopes = {});
    void StopObservingSeason();
};

} // namespace zelto
