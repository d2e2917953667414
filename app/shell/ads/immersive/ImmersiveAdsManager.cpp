/*
 * Receives squares through static events and gives the single presenter to one of them. Each
 * accepted square joins a list, so when one is hidden the newest of the rest gets the presenter
 * back.
 */
#include "app/shell/ads/immersive/ImmersiveAdsManager.h"

#include "app/shell/ads/immersive/ImmersiveAdsConfig.h"
#include "engine/scene/SceneFields.h"

REGISTER_CLASS(ImmersiveAdsManager);

void ImmersiveAdsManager::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("immersiveAdsPresenter", immersiveAdsPresenter);
}

void ImmersiveAdsManager::OnEnable() {
    showImmersiveAdsEvent.Add(this, &ImmersiveAdsManager::ShowImmersiveAds);
    hideImmersiveAdsEvent.Add(this, &ImmersiveAdsManager::HideImmersiveAds);
}

void ImmersiveAdsManager::OnDisable() {
    showImmersiveAdsEvent.Remove(this);
    hideImmersiveAdsEvent.Remove(this);
}

void ImmersiveAdsManager::OnLateUpdate() {
    if (immersiveAdsPresenter) immersiveAdsPresenter->TrimOldCreatives();
}

void ImmersiveAdsManager::ShowImmersiveAds(const ImmersiveAdsInfor& infor) {
    if (!ImmersiveAdsHelper::CheckShowImmersiveAds()) return;
    immersiveAdsPresenter->ShowImmersiveAds(infor);
    immersiveAdsPresenter->SetActive(true);
    immersiveAdsInfors.push_back(infor);
}

void ImmersiveAdsManager::HideImmersiveAds(const ImmersiveAdsInfor& infor) {
    if (!immersiveAdsPresenter) return;
    immersiveAdsPresenter->SetActive(false);
    std::erase(immersiveAdsInfors, infor);
    if (immersiveAdsInfors.empty()) return;

    // Copied and popped first, because ShowImmersiveAds appends it again: with squares A and B,
    // hiding B takes A out, shows it and leaves A listed once. If the gate has shut meanwhile, A
    // is dropped and the presenter stays hidden.
    const ImmersiveAdsInfor newest = immersiveAdsInfors.back();
    immersiveAdsInfors.pop_back();
    ShowImmersiveAds(newest);
}
