// The mode's shared waits: the common lengths ready-made, any other made on its first request and kept. Each wait
// may be awaited by any number of routines, and times from the moment it is awaited, in game time.
#pragma once

#include "engine/motion/SharedWait.h"

namespace tevrinquass::WaitTimeCache {

extern const SharedWait& Wait0_1;
extern const SharedWait& Wait0_2;
extern const SharedWait& Wait0_25;
extern const SharedWait& Wait0_5;
extern const SharedWait& Wait1;
extern const SharedWait& Wait2;
extern const SharedWait& Wait3;
extern const SharedWait& Wait5;

// The same object for every request of exactly this length; never released.
const SharedWait& Get(float seconds);

} // namespace tevrinquass::WaitTimeCache
