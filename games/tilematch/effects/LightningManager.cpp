#include "games/tilematch/effects/LightningManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Line.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "games/tilematch/mode/ModeDescriptor.h"
#include "games/tilematch/rules/Merge.h"

namespace Match3 {

REGISTER_CLASS(LightningManager);

void LightningManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("height", height);
    f.Optional("offset", offset);
}

void LightningManager::OnStart() {
    instance = Get<LightningManager>();
    widthScale = tilematch::kMatch3.boltWidth;
    if (tilematch::kMatch3.boltsFoundAtStart) lsLightning = GetNode().GetAllInChildren<Line>(Search::IncludeInactive);
    for (const Ref<Line>& bolt : lsLightning) bolt->GetNode().SetActive(false);
}

void LightningManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

Ref<Line> LightningManager::CreateNewLightning() {
    for (const Ref<Line>& bolt : lsLightning) {
        if (bolt && !bolt->GetNode().IsActiveSelf()) return bolt;
    }
    if (lsLightning.empty()) return {};
    const Ref<Line> copy =
        Clone(lsLightning.front(), GetNode().Parent() ? &GetNode() : NodeRef{}, Activation::Inactive);
    lsLightning.push_back(copy);
    return copy;
}

void LightningManager::PerformLightning(Vec3 target, float duration, float wait) {
    const Ref<Line> bolt = CreateNewLightning();
    if (!bolt) return;
    Node& node = bolt->GetNode();
    // The lsLightning lie in their node's plane, which faces the camera.
    const Vec3 head = node.WorldToLocal(target);
    const Vec3 start = head + Vec3(Random::Effects().Range(-2.0f, 2.0f), height, 0);
    const std::array<Vec3, 5> points = tilematch::BoltPoints(start, head, offset, Random::Effects());
    bolt->SetPoints({points.begin(), points.end()});
    node.SetLocalScale(Vec3(1));
    node.SetActive(true);
    const Ref<Node> shown = &node;
    Tween::Sequence(shown)
        .ThenWait(duration)
        .Then(Tween::Fade(bolt, 0, wait))
        .ThenCall(shown,
                  [shown, bolt] {
                      shown->SetActive(false);
                      bolt->SetColor(bolt->GetColor().WithAlpha(1));
                  })
        .Unscaled();
}

} // namespace Match3
