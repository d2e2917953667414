#include "games/watersort/rules/GameExtensions.h"

namespace CoreKavo {

int RandomId(RandomStream& random) {
    return random.Range(1000000, 9999999);
}

} // namespace CoreKavo
