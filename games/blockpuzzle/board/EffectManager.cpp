#include "games/blockpuzzle/board/EffectManager.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/screens/TQCanvasTop.h"

namespace tevrinquass {

REGISTER_CLASS(EffectManager);

void EffectManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("flashes", flashes);
    f.Optional("confetti", confetti);
    f.Optional("minX", minX);
    f.Optional("maxX", maxX);
    f.Optional("minY", minY);
    f.Optional("maxY", maxY);
}

void EffectManager::OnCreate() {
    instance = this;
    for (const Ref<Node>& node : flashes) node->SetActive(false);
    for (const Ref<Node>& node : confetti) node->SetActive(false);
}

void EffectManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void EffectManager::WinAdventure(const TargetData& targetData) {
    if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->PlayAnimVictory();
    for (int i = 0; i < bursts; ++i) {
        Tween::Delay(this, 0.2f + 0.3f * static_cast<float>(i), [this, i] {
            SpawnBurst(flashes, i);
            SpawnBurst(confetti, i);
        }).Unscaled();
    }
    Tween::Delay(this, victoryEffectSeconds + 0.3f, [targetData] {
        if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->PlayWellDone(targetData);
    }).Unscaled();
}

void EffectManager::SpawnBurst(const std::vector<Ref<Node>>& pool, int index) {
    if (pool.empty()) return;
    // Either of the two looks, at a random place over the board.
    const Ref<Node>& node =
        pool[(static_cast<size_t>(index) * 2 + static_cast<size_t>(Random::Effects().Range(0, 2))) % pool.size()];
    node->SetActive(false);
    node->SetLocalPosition({Random::Effects().Range(minX, maxX), Random::Effects().Range(minY, maxY), 0});
    node->SetActive(true);
    if (const Ref<Particles> particles = node->Get<Particles>()) particles->Play();
    Tween::Kill(node);
    node->SetLocalScale(0.6f);
    Tween::Scale(node, 1.0f, 0.3f).Ease(Ease::OutQuad).Unscaled();
    Tween::Delay(node, 2, [node] { node->SetActive(false); }).Unscaled();
}

} // namespace tevrinquass
