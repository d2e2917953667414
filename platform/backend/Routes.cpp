#include "platform/backend/Routes.h"

namespace platform::backend {
namespace {

// Made on first use, since the constants that fill it are initialised in no fixed order.
template <class T>
std::vector<T>& Registered() {
    static std::vector<T> items;
    return items;
}

} // namespace

Routes::Routes(std::initializer_list<Sql> tables, std::initializer_list<Route> routes) {
    std::ranges::copy(tables, std::back_inserter(Registered<Sql>()));
    std::ranges::copy(routes, std::back_inserter(Registered<Route>()));
}

const std::vector<Sql>& Routes::Tables() {
    return Registered<Sql>();
}

const std::vector<Route>& Routes::All() {
    return Registered<Route>();
}

} // namespace platform::backend
