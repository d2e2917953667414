/*
 * Runs a celebration that starts hidden and is switched by Show and Hide. Show activates the
 * parents and the area, restarts the confetti, then enters FireworkLoop, which fires one random
 * effect and schedules itself again. The pending delay in `fireworkCoroutine` is all that carries
 * the loop on, so killing it ends the fireworks.
 */
#include "games/watersort/widgets/EndGameHandler.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneFields.h"

namespace CoreKavo {

REGISTER_CLASS(EndGameHandler);

namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void Replay(const Ref<Particles>& effect) {
    if (!effect) return;
    effect->GetNode().SetActive(true);
    // Cleared before playing, so an effect that is still running starts over from nothing.
    effect->StopAndClear();
    effect->Play();
}

} // namespace

void EndGameHandler::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("parentConfettis", parentConfettis);
    f.Optional("parentFireworks", parentFireworks);
    f.Optional("boxCollider", boxCollider);
    f.Optional("confettiEffects", confettiEffects);
    f.Optional("fireworkEffects", fireworkEffects);
    f.Optional("timeEffectFireworkInterval", timeEffectFireworkInterval);
    f.Action("Show", &EndGameHandler::Show);
    f.Action("Hide", &EndGameHandler::Hide);
}

void EndGameHandler::OnCreate() {
    Hide();
}

void EndGameHandler::Show() {
    // Qualified because the member Show hides the free helper of the same name inside this class.
    CoreKavo::Show(parentFireworks, true);
    CoreKavo::Show(parentConfettis, true);
    if (boxCollider) boxCollider->GetNode().SetActive(true);
    for (const Ref<Particles>& confetti : confettiEffects) Replay(confetti);
    // Without this, a second Show would leave the earlier loop running beside the new one.
    fireworkCoroutine.Kill();
    // FireworkLoop draws an index from the list, so it must not be entered with an empty one.
    if (!fireworkEffects.empty()) FireworkLoop();
}

void EndGameHandler::FireworkLoop() {
    const size_t index = static_cast<size_t>(Random::Effects().Range(0, static_cast<int>(fireworkEffects.size())));
    // A missing effect or area skips this burst only; the next one is still scheduled below.
    if (const Ref<Particles>& firework = fireworkEffects[index]; firework && boxCollider) {
        const Bounds area = boxCollider->WorldBounds();
        Node& node = firework->GetNode();
        // x and y are drawn inside the area, while z stays as it was so the effect keeps its
        // depth.
        node.SetPosition({Random::Effects().Range(area.min.x, area.max.x),
                          Random::Effects().Range(area.min.y, area.max.y), node.Position().z});
        Replay(firework);
    }
    fireworkCoroutine = Tween::Delay(this, timeEffectFireworkInterval, [this] { FireworkLoop(); }).Scaled();
}

void EndGameHandler::Hide() {
    fireworkCoroutine.Kill();
    CoreKavo::Show(parentFireworks, false);
    CoreKavo::Show(parentConfettis, false);
    if (boxCollider) boxCollider->GetNode().SetActive(false);
}

} // namespace CoreKavo
