/*
 * Picks the backdrop from the phase alone: while enabled it hears each onChangePhase, and
 * IsPicking decides which of the two nodes is shown.
 */
#include "games/deal/board/DealBackground.h"

#include "engine/scene/SceneFields.h"
#include "games/deal/GameManager.h"

namespace {

bool IsPicking(Phase phase) {
    switch (phase) {
        case Phase::CaseAnimationPhase:
        case Phase::Case24AnimationPhase:
        case Phase::FollowCasePhase:
        case Phase::PickACasePhase:
            return true;
        case Phase::CaseSelectionPhase:
            // Read once, at the switch of phase, so the flags behind it must be set before the
            // phase changes.
            return !GameManager::Ins()->IsFinalCaseReveal();
        default:
            return false;
    }
}

} // namespace

REGISTER_CLASS(DealBackground);

void DealBackground::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("pickCaseBackground", pickCaseBackground);
    f.Required("normalBackground", normalBackground);
}

void DealBackground::OnEnable() {
    GameManager::Ins()->onChangePhase.Add(this, [this](Phase phase, auto&&...) { ChangeBackground(phase); });
}

void DealBackground::OnDisable() {
    // The manager may already be gone when the scene closes.
    if (const Ref<GameManager> game = GameManager::Ins()) game->onChangePhase.Remove(this);
}

void DealBackground::ChangeBackground(Phase phase) {
    pickCaseBackground->SetActive(IsPicking(phase));
    normalBackground->SetActive(!IsPicking(phase));
}
