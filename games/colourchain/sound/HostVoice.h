// The host's lines never talk over each other: a line of lower priority than the one still playing is dropped; any
// other cuts it short with a fade.
#pragma once

namespace ZMR {

enum MCPriority : int { MC_LOW = 0, MC_NORMAL = 1, MC_HIGH = 2, MC_CRITICAL = 3 };

class HostVoice {
public:
    enum class Decision { Dropped, Play, PlayAndFadeCurrent };

    // `currentPlaying`: the current line has not ended yet.
    Decision Offer(int priority, bool currentPlaying) {
        if (currentPlaying && hasCurrent) {
            if (priority < currentPriority) return Decision::Dropped;
            currentPriority = priority;
            return Decision::PlayAndFadeCurrent;
        }
        hasCurrent = true;
        currentPriority = priority;
        return Decision::Play;
    }

    int CurrentPriority() const { return currentPriority; }

private:
    bool hasCurrent = false;
    int currentPriority = 0;
};

} // namespace ZMR
