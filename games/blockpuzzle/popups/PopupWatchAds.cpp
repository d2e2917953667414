/*
 * Offers the given shapes for a rewarded ad and reports the player's choice through one of two
 * callbacks. Show stores the shapes, OnShow has SpawnShape draw them in random colours, and the
 * reward passes those same colours to onContinue, so that the shapes can look as they did in the
 * offer.
 */
#include "games/blockpuzzle/popups/PopupWatchAds.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFields.h"
#include "games/blockpuzzle/board/Consts.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/shapes/Shape.h"
#include "games/blockpuzzle/tracking/TQTracking.h"

namespace tevrinquass {

REGISTER_CLASS(PopupWatchAds);

Ref<PopupWatchAds> PopupWatchAds::Show(std::vector<const ShapeData*> shapes, ContinueAction continueAction,
                                       Action loseGameAction) {
    const Ref<PopupWatchAds> popup = BasePopup::Show<PopupWatchAds>(PopupConsts::POPUPWATCHADS);
    // SpawnShape reads these from OnShow, so they have to be in place before that runs.
    popup->shapes = std::move(shapes);
    popup->onContinue = std::move(continueAction);
    popup->onLoseGame = std::move(loseGameAction);
    return popup;
}

void PopupWatchAds::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Required("shapeRevives", shapeRevives);
    f.Action("OnWatchAdsReward", &PopupWatchAds::OnWatchAdsReward);
    f.Action("OnDontWatchAds", &PopupWatchAds::OnDontWatchAds);
}

void PopupWatchAds::OnShow() {
    BasePopup::OnShow();
    SpawnShape();
    if (const auto sound = SoundManager::Ins()) sound->PlayAdsAppear();
}

void PopupWatchAds::OnHide() {
    if (const auto sound = SoundManager::Ins()) sound->StopAdsAppear();
    BasePopup::OnHide();
}

void PopupWatchAds::SpawnShape() {
    // This local palette hides the member of the same name, which holds the picks and is therefore
    // written as this->colours.
    const std::vector<TileColor>& colours = TevrinQuassConfig::Ins()->TileColorConfig->ColorSprites;
    if (const Ref<GameplayManager> game = GameplayManager::Ins()) game->IsHardTurn = false;
    // One slot for each shape, null where none is drawn, so the indexes match: if the second of
    // three shapes is null, slot 1 stays null and slot 2 still belongs to the third.
    this->colours.assign(shapes.size(), nullptr);
    for (size_t i = 0; i < shapeRevives.size() && i < shapes.size(); ++i) {
        shapeRevives[i]->DestroyShape();
        if (!shapes[i] || colours.empty()) continue;
        const int pick = Random::Rules().Range(0, static_cast<int>(colours.size()));
        // Points into the configuration's own list, so the pick stays valid only while that list
        // is not changed.
        this->colours[i] = &colours[static_cast<size_t>(pick)];
        shapeRevives[i]->RequestNewShape(*shapes[i], this->colours[i]);
        Log::Info("Shape {}: {}", i, shapes[i]->name);
    }
}

bool PopupWatchAds::Answer() {
    return !std::exchange(answered, true);
}

void PopupWatchAds::OnWatchAdsReward() {
    if (!Answer()) return;
    Log::Info("Watch Ads");
    // The callback gets a reference to the popup's own list and must copy what it wants to keep.
    if (onContinue) onContinue(colours);
    SoundManager::Play(&SoundManager::adsAfter);
    TrackingHandler::SendContinueMilestone(-1, "", "");
    Hide();
}

void PopupWatchAds::OnDontWatchAds() {
    if (!Answer()) return;
    Log::Info("No thanks");
    // Hides before reporting the loss, the reverse of the reward's order, so the popup is already
    // closing when the callback runs.
    Hide();
    if (onLoseGame) onLoseGame();
}

} // namespace tevrinquass
