// Decides whether the app is on line, from the network's reachability and small probes.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/async/Task.h"
#include "framework/core/singletons/SingletonMono.h"

namespace zelto {

class InternetConnectionWatcher : public SingletonMono<InternetConnectionWatcher> {
public:
    bool HaveInternet() const { return haveInternet; }
    // Probes up to three times, and goes off line when none is answered.
    static Task<bool> CheckInternet();

    static inline Event<> onNoConnection;
    static inline Event<> onHaveConnection;
    // While on line, nothing is polled or probed in a frame for which this says no.
    static inline std::function<bool()> shouldCheckInternet;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;

    Task<bool> RunCheck();
    void PollReachability(double now);
    Task<bool> Probe();
    void OnProbeEnded(bool answered, const std::string& details);
    void SetState(bool online, const std::string& reason, const std::string& details = {});
    double ProbeInterval() const;

    bool haveInternet = true;
    size_t probeCount = 0;
    int consecutiveFailures = 0;
    double lastSuccessTime = 0;
    double nextProbeTime = 0;
    double nextReachabilityPoll = 0;
    std::optional<double> notReachableSince;
    Task<bool> periodicProbe;
};

} // namespace zelto
