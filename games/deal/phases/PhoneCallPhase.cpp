/*
 * Rings the phone and then leads on to the bank's offer. Show swaps the music for the ring and
 * starts Ring, which shakes the phone after three seconds, shrinks it away after six and changes
 * the phase.
 */
#include "games/deal/phases/PhoneCallPhase.h"

#include "app/shell/ads/AdsManager.h"
#include "engine/core/Log.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "games/deal/GameManager.h"
#include "games/deal/sound/SoundPlayerManager.h"

REGISTER_CLASS(PhoneCallPhase);

void PhoneCallPhase::Show() {
    GamePhase::Show();
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::PhoneCall);
    // Ring leaves the phone at scale 0, so a second call would be invisible without this.
    phone->GetNode().SetLocalScale(1);
    Sounds().StopBgm();
    Sounds().PlaySfx("BankerPhoneRing");
    StartRoutine(this, Ring());
}

void PhoneCallPhase::Describe(Fields& f) {
    GamePhase::Describe(f);
    f.Required("phone", phone);
}

Routine PhoneCallPhase::Ring() {
    co_await UnscaledSeconds(3);
    phone->SetTrigger("Shake");
    co_await UnscaledSeconds(3);
    co_await Tween::Scale(phone, 1.2f, 0.2f).Then(Tween::Scale(phone, 0.0f, 0.2f));
    Log::Info("Phone call phase completed, transitioning to Bank Offer Phase");
    Game().ChangePhase(Phase::BankOfferPhase, Leaving::Hides);
}
