/*
 * Scales the case in and out and lets a tap on it ask for the rewarded ad. A show makes it
 * clickable when its tween ends, and a hide takes that away at once.
 */
#include "games/deal/topup/CaseDouble.h"

#include "engine/motion/Tween.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "games/deal/GameManager.h"
#include "games/deal/dialogs/CountdownPopup.h"

REGISTER_CLASS(CaseDouble);

bool CaseDouble::TryHandleClick(const Component& collider) {
    // While the countdown runs, a tap on the case counts as handled without starting the ad.
    return collider.GetNode().IsWithin(GetNode()) && (CountdownPopup::IsCounting() || StartReward());
}

void CaseDouble::PlayHide() {
    isClickable = false;
    hiddenByCall = true;
    // Left running, a show tween would finish by making the hidden case clickable.
    Tween::Kill(this);
    Tween::Scale(this, 0.0f, 0.3f);
}

void CaseDouble::PlayShow() {
    hiddenByCall = false;
    Tween::Kill(this);
    GetNode().SetLocalScale(0);
    Tween::Scale(this, GameManager::Ins()->caseScale, 0.1f).Ease(Ease::OutBack).OnComplete(this, [this] {
        isClickable = true;
    });
}

void CaseDouble::PlayDestroy() {
    StopOffering();
    GetNode().Destroy();
}

void CaseDouble::Describe(Fields& f) {
    CaseDoubleTrigger::Describe(f);
    f.Required("caseRenderer", caseRenderer);
}

void CaseDouble::ApplyAvailability(Color tint) {
    caseRenderer->SetColor(tint);
}
