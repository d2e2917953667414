#include "games/blockpuzzle/board/WaitTimeCache.h"

#include <map>

namespace tevrinquass::WaitTimeCache {

namespace {

// Built on first use, so a wait read by another file's static setup is always there.
std::map<float, SharedWait>& Cache() {
    static std::map<float, SharedWait> cache;
    return cache;
}

} // namespace

const SharedWait& Get(float seconds) {
    auto& cache = Cache();
    return cache.try_emplace(seconds, seconds).first->second;
}

const SharedWait& Wait0_1 = Get(0.1f);
const SharedWait& Wait0_2 = Get(0.2f);
const SharedWait& Wait0_25 = Get(0.25f);
const SharedWait& Wait0_5 = Get(0.5f);
const SharedWait& Wait1 = Get(1);
const SharedWait& Wait2 = Get(2);
const SharedWait& Wait3 = Get(3);
const SharedWait& Wait5 = Get(5);

} // namespace tevrinquass::WaitTimeCache
