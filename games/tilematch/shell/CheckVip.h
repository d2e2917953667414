// The checkers of the player's standing, one set per mode on its "GameChecking". `CheckAds` switches the ad formats by
// `Vip`: off, rewarded ads aside, for a player who bought no ads, on for everyone else, with the banner shown. The pair
// mode's `CheckVip` sets its loading time by the standing: players who see ads wait the remote "loading_time_ads" (5 s
// by default), those without ads the remote "loading_time_noads" (the mode's `loadingDurForVip` by default). It writes
// `UserProperty::LoadingDuration`, read by the loading butterfly and the first segment's wait. Each applies its rule
// once when it starts and again at every change of `Vip`.
#pragma once

#include "engine/scene/Component.h"

namespace tilematch::shell {

class StandingCheck : public Component {
protected:
    virtual void OnChanged() = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace tilematch::shell

namespace Match3 {

// The banner goes straight to the facade, with no placement.
class CheckAds : public tilematch::shell::StandingCheck {
private:
    void OnChanged() override;
};

// The triple mode's loading doesn't follow the standing: it does nothing.
class CheckVip : public Component {};

} // namespace Match3

namespace Ziriz2 {

// The banner takes the mode's placement, and only while the mode is the one played: out of it, the banner is the
// app's own, which its checker shows.
class CheckAds : public tilematch::shell::StandingCheck {
private:
    void OnChanged() override;
};

class CheckVip : public tilematch::shell::StandingCheck {
public:
    static void SetLoadingDuration();

private:
    void OnChanged() override { SetLoadingDuration(); }
};

} // namespace Ziriz2
