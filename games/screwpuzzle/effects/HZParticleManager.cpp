#include "games/screwpuzzle/effects/HZParticleManager.h"

#include "games/screwpuzzle/effects/HZParticleManagerUI.h"

namespace HZ::HZParticleManager {

namespace {
Ref<HZParticleManagerUI>& Ui() {
    static Ref<HZParticleManagerUI> ui;
    return ui;
}
} // namespace

void OnUIEnable(HZParticleManagerUI* ui) {
    Ui() = ui;
}

void OnUIDisable(HZParticleManagerUI* ui) {
    if (Ui().Get() == ui) Ui() = nullptr;
}

HZParticleManagerUI* UI() {
    return Ui().Get();
}

void PlayTouchParticle(Vec2 screen) {
    if (HZParticleManagerUI* ui = UI()) ui->PlayTouchParticle(screen);
}

void PlayScrewParticle(Vec2 /*world*/) {}

void PlayLightning(Vec2 world, std::function<void()> onComplete) {
    if (HZParticleManagerUI* ui = UI()) return ui->PlayLightning(world, std::move(onComplete));
    if (onComplete) onComplete();
}

void PlayFreeze() {
    if (HZParticleManagerUI* ui = UI()) ui->PlayFreeze();
}

void StopFreeze() {
    if (HZParticleManagerUI* ui = UI()) ui->StopFreeze();
}

void StopFreezeImmediate() {
    if (HZParticleManagerUI* ui = UI()) ui->StopFreezeImmediate();
}

void PlayHammer() {
    if (HZParticleManagerUI* ui = UI()) ui->PlayHammer();
}

void PlayUndoParticle() {
    if (HZParticleManagerUI* ui = UI()) ui->PlayUndoParticle();
}

void StopUndoParticle() {
    if (HZParticleManagerUI* ui = UI()) ui->StopUndoParticle();
}

void PlayCashAnimEndEffect(Node& target) {
    if (HZParticleManagerUI* ui = UI()) ui->PlayCashAnimEndEffect(target);
}

} // namespace HZ::HZParticleManager
