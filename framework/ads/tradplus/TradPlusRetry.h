// Tries a failed load again, one try at a time, after a wait that grows with each failure.
#pragma once

#include "engine/core/Callback.h"

namespace zelto::ads {

class TradPlusRetry : public Object {
public:
    void Schedule(Callback<> load);
    void Reset() { failures = 0; }

private:
    size_t failures = 0;
    bool pending = false;
};

} // namespace zelto::ads
