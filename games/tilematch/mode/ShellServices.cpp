#include "games/tilematch/mode/ShellServices.h"

#include "app/shell/player/UserProperty.h"
#include "engine/audio/Audio.h"
#include "framework/core/collections/ListExt.h"
#include "games/tilematch/config/Match3GameConfig.h"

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

std::vector<int> ShellServices::Pool(bool dpMode) {
    std::vector<int>& pool = pools[dpMode ? 1 : 0];
    const Match3GameConfig* config = Match3GameConfig::Ins();
    // A size mismatch means the pool is unfilled or the tile records changed in number; otherwise
    // the order is kept, so repeated calls return the same shuffle.
    if (config && pool.size() != config->tileConfigs.size()) {
        pool = config->TileIds();
        ListExt::Shuffle(pool);
    }
    return pool;
}

void ShellServices::ShufflePoolObjects(bool dpMode) {
    // Called only to fill the pool first; the returned copy is dropped and the member itself is
    // shuffled.
    Pool(dpMode);
    ListExt::Shuffle(pools[dpMode ? 1 : 0]);
}

void ShellServices::PlayOneShot(const std::string& name) {
    if (UserProperty::SfxOn()) Audio::Play("Sfx_Match3", name);
}

Ref<Sound> ShellServices::PlaySoundSfxReturn(const std::string& name) {
    // Stopped before the setting is read, so an earlier sound ends even when sound has since been
    // turned off.
    if (lastReturned) lastReturned->Stop();
    lastReturned = UserProperty::SfxOn() ? Audio::Play("Sfx_Match3", name) : Ref<Sound>{};
    return lastReturned;
}

} // namespace Match3
