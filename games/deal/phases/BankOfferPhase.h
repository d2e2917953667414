// The banker's offer: it is worked out, revealed, perhaps raised, and answered.
#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "games/deal/phases/GamePhase.h"

inline namespace engine {
class Animator;
class Label;
} // namespace engine

class BankOfferPhase : public GamePhase {
public:
    void OnRegistered() override;
    void Show() override;
    void Hide() override;
    void ResetPhase() override;

    int GetCurrentOffer() const { return currentOffer; }
    // It may be answered or boosted.
    bool OfferRevealed() const { return offerRevealed; }

    // Answers as the buttons do: with a deal if forced, else by the toss of a coin.
    void AutoDeal(bool force);
    void ApplyBankerPanic(float multiplier);

    void Describe(Fields& f) override;

private:
    void StartReveal();
    Routine Reveal();
    Routine CountUpBoost();
    void AskForAnswer();
    Tween CountAmount(int from, int to, float seconds);
    void FloatPercentLabel(int percent);

    void OnHelpButtonClicked();
    void OnCounterOfferMade(int newOffer);
    void OnBankerDecision(bool approve);

    void OnDealAccept(bool deal);
    Routine Answer(bool deal);
    void PlayOn();
    void EndWith(int amount);

    Ref<Label> txtOfferMoney;
    // The stand.
    Ref<Animator> buttonDeal;
    Ref<Node> bankOfferAnim;

    // Offers made in this game.
    int currentRound = 0;
    int currentOffer = 0;
    int offerMoneyAfterBoost = 0;
    // The last counter offer.
    int promoteOffer = 0;
    bool offerRevealed = false;
};
