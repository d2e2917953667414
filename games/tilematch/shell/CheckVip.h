// The pair mode's loading time by the player's standing: players who see ads wait the remote "loading_time_ads"
// (5 s by default), those without ads the remote "loading_time_noads" (the mode's `loadingDurForVip` by default). It
// writes `UserProperty::LoadingDuration`, read by the loading butterfly and the first segment's wait, once when it
// starts and again at every change of `Vip`.
#pragma once

#include "engine/scene/Component.h"

namespace Ziriz2 {

class CheckVip : public Component {
public:
    static void SetLoadingDuration();

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Ziriz2
