/*
 * Runs one banker's offer from calculation to answer. Show works out the amount and its boosted
 * value, Reveal and CountUpBoost bring them on screen, and AskForAnswer opens the offer to the
 * player. OnDealAccept then starts Answer, which either plays on to the next round or settles the
 * prize. An approved counter offer replaces both amounts and runs the reveal again. The amount
 * that counts is currentOffer; the label only follows it.
 */
#include "games/deal/phases/BankOfferPhase.h"

#include "app/features/collection/CollectionManager.h"
#include "app/features/collection/UICollectionEffectController.h"
#include "app/features/modifiers/GameplayModifierService.h"
#include "app/shell/ads/AdsManager.h"
#include "app/shell/common/MoneyText.h"
#include "engine/core/Log.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "games/deal/DealQuests.h"
#include "games/deal/DealTracking.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/board/CaseInGame.h"
#include "games/deal/helps/HelpSystemManager.h"
#include "games/deal/rules/Offers.h"
#include "games/deal/screens/InGameView.h"
#include "games/deal/sound/SoundPlayerManager.h"

namespace {

constexpr float AmountScale = 1.1f;
constexpr float AmountPopSeconds = 0.3f;

} // namespace

REGISTER_CLASS(BankOfferPhase);

// Subscribed at registration and not in Show, because Show runs for each offer and would add the
// handlers again.
void BankOfferPhase::OnRegistered() {
    Game().onDealAccept.Add(this, &BankOfferPhase::OnDealAccept);
    Game().helpSystemManager->onCounterOfferMade.Add(this, &BankOfferPhase::OnCounterOfferMade);
    Game().helpSystemManager->onBankDecision.Add(this, &BankOfferPhase::OnBankerDecision);
}

void BankOfferPhase::Show() {
    GamePhase::Show();
    AdsManager::Ins()->ShowSlots(ImmersiveAdsPlacementName::BankOffer);
    // No undo reaches back past an offer.
    Game().lastOpen.reset();
    Game().ResetPerRoundBoosters();

    // The post-increment passes the number of offers made before this one, so the first offer of a
    // game is calculated with 0.
    currentOffer = CalculateOfferMoney(Game().ValuesInPlay(), currentRound++, Game().currentModeType, Random::Rules());
    // Kept apart from currentOffer so that the plain offer is shown first and then counts up to
    // the boosted one.
    offerMoneyAfterBoost =
        RoundToInt(GameplayModifierService::Ins()->Apply(ModifierTarget::BankOffer, static_cast<float>(currentOffer)));
    StartReveal();
    Sounds().PlayBgMusic(GameDefine::BGMusicPhase::Thinking);
}

void BankOfferPhase::Hide() {
    offerRevealed = false;
    buttonDeal->SetActive(false);
    GamePhase::Hide();
}

void BankOfferPhase::ResetPhase() {
    currentRound = 0;
    offerRevealed = false;
}

// Through the screen's buttons, as a player answers: the phase's answer alone would leave the screen and the
// controller unaware of a deal, and play would go on past it.
void BankOfferPhase::AutoDeal(bool force) {
    GameBroker::IngameView()->DealAccept(force || Random::Range(0, 100) < 50);
}

void BankOfferPhase::OnHelpButtonClicked() {
    Game().helpSystemManager->ExplainOrUse(HelpType::ProfitMaximization, true);
}

// Only remembers the amount; it takes effect if the banker approves, in OnBankerDecision.
void BankOfferPhase::OnCounterOfferMade(int newOffer) {
    Log::Info("BankOfferPhase: OnCounterOfferMade called with newOffer = {}", newOffer);
    promoteOffer = newOffer;
}

void BankOfferPhase::OnBankerDecision(bool approve) {
    if (!approve) return;
    // With both amounts equal, Reveal skips the count-up, so no boost is added to a counter offer.
    currentOffer = offerMoneyAfterBoost = promoteOffer;
    StartReveal();
}

// Raises the stored offer at once and lets the label catch up. A multiplier of 1.2 turns 50000
// into 60000 and floats "+20%"; one that doesn't raise the rounded amount changes and shows
// nothing.
void BankOfferPhase::ApplyBankerPanic(float multiplier) {
    const int raised = RoundToInt(static_cast<float>(currentOffer) * multiplier);
    if (currentOffer >= raised) return;
    CountAmount(std::exchange(currentOffer, raised), raised, 0.6f).Ease(Ease::OutCubic);

    // The count-up was started on the phase, so stopping the label's own tweens leaves it running.
    // The scale is then set by hand, because a pop cut short would leave the punch starting from
    // the wrong size.
    Tween::Kill(txtOfferMoney);
    txtOfferMoney->GetNode().SetLocalScale(AmountScale);
    Tween::PunchScale(txtOfferMoney, Vec3(0.15f), 0.5f, {6, 0.6f});
    FloatPercentLabel(RoundToInt((multiplier - 1) * 100));
}

void BankOfferPhase::Describe(Fields& f) {
    GamePhase::Describe(f);
    f.Required("txtOfferMoney", txtOfferMoney);
    f.Required("buttonDeal", buttonDeal);
    f.Required("bankOfferAnim", bankOfferAnim);
    f.Action("OnHelpButtonClicked", &BankOfferPhase::OnHelpButtonClicked);
}

// Starts from a hidden amount at scale 0, which Reveal pops in after its wait. Until AskForAnswer
// runs, offerRevealed stays false, so the offer doesn't yet count as ready for an answer or a
// boost.
void BankOfferPhase::StartReveal() {
    offerRevealed = false;
    txtOfferMoney->SetActive(false);
    txtOfferMoney->SetText(MoneyText(currentOffer));
    txtOfferMoney->GetNode().SetLocalScale(0);
    bankOfferAnim->SetActive(true);
    bankOfferAnim->SetLocalScale(1);
    buttonDeal->SetActive(true);
    StartRoutine(this, Reveal());
}

Routine BankOfferPhase::Reveal() {
    co_await Seconds(Random::Range(2.0f, 3.0f));
    co_await Tween::Scale(bankOfferAnim, 1.2f, 0.1f).Then(Tween::Scale(bankOfferAnim, 0.0f, 0.1f));
    txtOfferMoney->SetActive(true);
    co_await Tween::Scale(txtOfferMoney, AmountScale, AmountPopSeconds).Ease(Ease::OutBack);
    if (currentOffer != offerMoneyAfterBoost) co_await CountUpBoost();
    AskForAnswer();
}

Routine BankOfferPhase::CountUpBoost() {
    using namespace Feature::Collection;
    // Raised at once, because the player may answer before the effect ends.
    const int before = std::exchange(currentOffer, offerMoneyAfterBoost);
    const CollectionGroup* group = CollectionManager::Ins()->GetActiveBoostGroup(ModifierTarget::BankOffer);
    if (const auto effect = UICollectionEffectController::Ins(); effect && group) {
        // The count starts when the effect calls back, so there is no tween here to wait for, and
        // a fixed second takes its place.
        const auto countUp = [this, before] { CountAmount(before, currentOffer, 0.3f); };
        effect->PlayEffect(group, txtOfferMoney->GetNode(), {this, countUp});
        co_await Seconds(1);
    } else {
        co_await CountAmount(before, currentOffer, 0.3f);
    }
}

void BankOfferPhase::AskForAnswer() {
    Sounds().StopAndPlaySfx("SelectionCase");
    buttonDeal->SetTrigger("Open");
    offerRevealed = true;
    Game().onAskForVKRL();
    Sounds().PlayAndDuckSfx("Vokarelle", SoundPlayerManager::Others::LeavePlaying);
}

// Changes only the text of the label; the caller stores the new amount in currentOffer itself.
Tween BankOfferPhase::CountAmount(int from, int to, float seconds) {
    return Tween::Int(this, from, to, seconds, [this](int64_t amount) { txtOfferMoney->SetText(MoneyText(amount)); });
}

void BankOfferPhase::FloatPercentLabel(int percent) {
    const Node& amount = txtOfferMoney->GetNode();
    const Ref<Label> label = Clone(txtOfferMoney, amount.Parent());
    label->SetText(fmt::format("+{}%", percent));
    label->SetGradient({});
    label->SetColor({0.45f, 1, 0.45f, 1});

    Node& node = label->GetNode();
    const Vec3 topRight = amount.LocalToWorld(Vec3(txtOfferMoney->TextBounds().max, 0));
    const Vec3 centre = amount.Position();
    node.SetLocalScale(amount.LocalScale() * 0.45f);
    // Just right of the amount's text, but at most 2.4 units right of the phase: with the phase at
    // x 0 and the text ending at 2.2, x is 2.4 and not 2.6.
    node.SetPosition(
        {std::min(topRight.x + 0.4f, GetNode().Position().x + 2.4f), (centre.y + topRight.y) / 2, centre.z});

    Tween::MoveY(label, node.Position().y + 0.25f, 1.2f).Ease(Ease::OutCubic);
    Tween::Fade(label, 0, 1.2f).Ease(Ease::InQuad);
    // As long as both tweens, so the copy goes when it has faded out.
    node.Destroy(1.2f);
}

void BankOfferPhase::OnDealAccept(bool deal) {
    offerRevealed = false;
    // An answer given while a cash-out offer of 1 or more stands doesn't lead on to a new round or
    // a prize from here.
    if (Game().cashOutOffer < 1) StartRoutine(this, Answer(deal));
}

Routine BankOfferPhase::Answer(bool deal) {
    DealQuests::RoundCompleted();
    Log::Info("BankOfferPhase: OnDealAccept called with deal = {}", deal ? "True" : "False");
    buttonDeal->SetTrigger(deal ? "Deal" : "Nodeal");
    Sounds().StopAndPlaySfx(deal ? "Deal" : "NotDeal");
    co_await Seconds(1);
    Sounds().StopBgm();
    co_await Sounds().Say(deal ? "ADeal" : "ANoDeal");

    // A refusal at the last break leaves no round to play on to, so the prize is then the value of
    // the player's own case.
    if (deal) {
        EndWith(currentOffer);
    } else if (Game().IsAtLastBreak()) {
        EndWith(Game().pickUPCase->money);
    } else {
        PlayOn();
    }
}

void BankOfferPhase::PlayOn() {
    Game().previousOffer.push_back(currentOffer);
    DealTracking::LevelContinue(currentOffer);
    // Raised before the phase change, because CaseTransitionPhase reads it to choose its banner
    // and fill in the round number.
    ++Game().gameRound;
    Game().ChangePhase(Phase::CaseTransitionPhase, Leaving::Hides);
    AdsManager::CheckShowSpecificInterstitial(static_cast<int>(Game().currentMode), Game().gameRound);
}

// The win is judged by comparing the own case with the offer: taking 35000 while the case holds
// 20000 counts as one.
void BankOfferPhase::EndWith(int amount) {
    Game().DecidePrize(amount);
    // Fixed now: a swap doesn't change it.
    Game().isWin = Game().pickUPCase->money < currentOffer;
    Game().ChangePhase(Phase::CaseSelectionPhase, Leaving::Hides);
    AdsManager::CheckShowSpecificInterstitial(static_cast<int>(Game().currentMode), Game().gameRound);
    DealTracking::LevelEnd("Round", currentOffer);
}
