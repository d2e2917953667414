/*
 * Enabling sets the group's alpha for the current phase at once; after that each phase change
 * tweens it to 0 or 1 over a fifth of a second.
 */
#include "games/deal/board/PhaseFade.h"

#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/SceneFields.h"
#include "games/deal/GameManager.h"

namespace {

constexpr float FadeSeconds = 0.2f;

} // namespace

REGISTER_CLASS(PhaseFade);

void PhaseFade::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("shownIn", shownIn);
}

void PhaseFade::OnEnable() {
    GameManager& game = *GameManager::Ins();
    Get<CanvasGroup>()->SetAlpha(shownIn.contains(game.currentPhase) ? 1 : 0);
    game.onChangePhase.Add(this, [this](Phase phase, auto&&...) { FadeFor(phase); });
}

void PhaseFade::OnDisable() {
    if (const Ref<GameManager> game = GameManager::Ins()) game->onChangePhase.Remove(this);
}

void PhaseFade::FadeFor(Phase phase) {
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    // A fade still running from the last phase would otherwise go on pulling alpha towards its old
    // target.
    Tween::Kill(group);
    Tween::Fade(group, shownIn.contains(phase) ? 1 : 0, FadeSeconds);
}
