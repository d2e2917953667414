#include "games/tilematch/mode/ShellServices.h"

namespace Match3 {

namespace {
std::unique_ptr<ShellServices>& Installed() {
    static std::unique_ptr<ShellServices> services = std::make_unique<ShellServices>();
    return services;
}
} // namespace

ShellServices& ShellServices::Ins() {
    return *Installed();
}

void ShellServices::Install(std::unique_ptr<ShellServices> services) {
    Installed() = services ? std::move(services) : std::make_unique<ShellServices>();
}

} // namespace Match3
