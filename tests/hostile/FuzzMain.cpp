// The entry of one fuzzer, whose target the build names in FUZZ_TARGET.
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "tests/hostile/FuzzTargets.h"

namespace {

const FuzzTargets::Target& Chosen() {
    static const FuzzTargets::Target* target = FuzzTargets::Find(FUZZ_TARGET);
    if (!target) std::abort();
    return *target;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The game's files stay in a folder of the fuzzer's own.
    char folder[] = "/tmp/tarnowvale-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    setenv("XDG_DATA_HOME", folder, 1);
    setenv("XDG_CONFIG_HOME", folder, 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Log::SetInfoEnabled(false);
    FuzzTargets::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        Chosen().read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const FuzzTargets::Fault& fault) {
        std::fprintf(stderr, "%s\n", fault.what.c_str());
        std::abort();
    }
    return 0;
}
