/*
 * Makes the closed cases with the lowest amounts glow, then ends itself after highlightDuration.
 * Picking a case ends it sooner. Either way Deactivate leads to OnDeactivated, which puts out the
 * glow.
 */
#include "games/deal/helps/RiskAssessmentHelp.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/collections/ListExt.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"

namespace {

constexpr int MarkedCount = 2;

} // namespace

REGISTER_CLASS(RiskAssessmentHelp);

void RiskAssessmentHelp::Describe(Fields& f) {
    HelpFeature::Describe(f);
    f.Optional("highlightColor", highlightColor);
    f.Optional("highlightDuration", highlightDuration);
}

void RiskAssessmentHelp::OnCreate() {
    GameManager::Ins()->onPickACase.Add(this, &RiskAssessmentHelp::OnUserSelectCase);
}

void RiskAssessmentHelp::OnActivated() {
    if (GameManager::Ins()->pickUPCase) StartRoutine(this, Highlight());
}

void RiskAssessmentHelp::OnDeactivated() {
    // The exchange empties the list, so a repeated call finds nothing left to clear.
    for (const Ref<CaseInGame>& marked : std::exchange(highlightedCases, {})) marked->SetGlow(false);
}

Routine RiskAssessmentHelp::Highlight() {
    GameManager::Cases closed = GameManager::Ins()->ClosedCases();
    ListExt::SortAsc(closed, &CaseInGame::money);
    // Sorted upwards, the cheapest come first: of 500, 1 and 75, the cases with 1 and 75 are
    // marked.
    highlightedCases = ListExt::SubList(closed, 0, MarkedCount);
    for (const Ref<CaseInGame>& marked : highlightedCases) {
        // Kept so that the pulse to 1.1 times the size returns to where it began.
        const Vec3 scale = marked->GetNode().LocalScale();
        marked->GlowWithColor(highlightColor);
        Tween::Scale(marked, scale * 1.1f, 0.3f).Ease(Ease::OutBack).Then(Tween::Scale(marked, scale, 0.2f));
    }
    co_await UnscaledSeconds(highlightDuration);
    Deactivate();
}
