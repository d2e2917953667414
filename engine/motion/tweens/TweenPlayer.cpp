#include "engine/motion/tweens/TweenPlayer.h"

#include "engine/motion/tweens/Playback.h"

inline namespace engine {
namespace {

std::vector<std::shared_ptr<Playback>>& Running() {
    // Never destroyed: what a callback captured may reach for it while the process exits.
    static auto* running = new std::vector<std::shared_ptr<Playback>>;
    return *running;
}

// Only here, outside every callback, is it safe to let go of an ended tween's functions.
void DropEnded() {
    std::vector<std::shared_ptr<Playback>> ended;
    std::erase_if(Running(), [&](const std::shared_ptr<Playback>& playback) {
        if (playback->nested) return true;
        if (playback->IsActive()) return false;
        ended.push_back(playback);
        return true;
    });
    for (const auto& playback : ended) playback->Release();
}

} // namespace

void TweenPlayer::Update() {
    const size_t count = Running().size();
    for (size_t index = 0; index < count; ++index) Running()[index]->Advance();
    DropEnded();
}

Tween TweenPlayer::Start(std::shared_ptr<Playback> playback) {
    Running().push_back(playback);
    return Tween(std::move(playback));
}

std::vector<Tween> TweenPlayer::Find(const std::function<bool(const Playback&)>& matches) {
    std::vector<Tween> found;
    for (const auto& playback : Running()) {
        if (!playback->nested && playback->IsActive() && matches(*playback)) found.push_back(Tween(playback));
    }
    return found;
}

} // namespace engine
