// The row under a revealed offer: banker panic raises it, once a game, and the inside tip tells what one case holds.
#pragma once

#include "engine/motion/Tween.h"
#include "games/deal/boosters/BoosterRow.h"

inline namespace engine {
class Label;
}
namespace zelto::ads {
class UIRewardAdsButton;
}

class BankOfferBoosters : public BoosterRow {
public:
    // 0 while the row is hidden.
    static float RowTopScreen() { return instance ? instance->rowTop : 0; }

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void OnPanicRewarded();
    void OnTipRewarded();
    void ShowToast();

    void ShowRow();
    void HideRow();
    void LayOut(const RowRoom& room, bool onLargeAd);
    void HoldAnswersAboveRow(float k) const;
    void PlaceToast(const RowRoom& room) const;

    static inline Ref<BankOfferBoosters> instance;

    Ref<Node> panicButton, tipButton;
    Ref<zelto::ads::UIRewardAdsButton> panicReward, tipReward;
    Ref<CanvasGroup> tipToast;
    // Its term takes {case} and {amount}.
    Ref<Label> tipToastText;
    float tipToastSeconds = 4;
    float toastHeight = 90;
    Ref<Node> buttonDeal, buttonNoDeal;
    // The offer's stand shrinks to make room for large ads; the toast hangs under its frame.
    Ref<Node> bankStand, bankFrame;
    float standScaleA = 0.8f;

    Tween toastMotion;
    bool tipUsedThisOffer = false;
    float rowTop = 0;
};
