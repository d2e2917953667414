// Lets a higher floor decide whether the second ad network starts in this run.
#pragma once

#include <functional>

namespace zelto::ads {

struct TradPlusStartGate {
    using Answer = std::function<void(bool start)>;

    // Fill it before ads start, and answer once, from any thread. While it is empty the network starts at once.
    static inline std::function<void(Answer)> Decide;
};

} // namespace zelto::ads
