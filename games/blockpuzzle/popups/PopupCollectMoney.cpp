/*
 * Ends a run by paying its rung and leading back to the menu. Show hands over a copy of the rung,
 * and OnStart turns it into an amount, picks the winning or the game-over look, starts the
 * fireworks and settles the payout. The rewarded double and the continue button come later and
 * share the cash field, so the amount reported on leaving includes the double. The fireworks run
 * as routines beside all this and hold nothing up.
 */
#include "games/blockpuzzle/popups/PopupCollectMoney.h"

#include <algorithm>

#include "app/shell/flying/UIObjectFlyingAnimation.h"
#include "app/shell/leaderboard/LeaderboardRankUpPopup.h"
#include "app/shell/modes/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/particles/Particles.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/views/GameEventBus.h"
#include "framework/ads/widgets/UIRewardAdsButton.h"
#include "games/blockpuzzle/board/Consts.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/board/WaitTimeCache.h"
#include "games/blockpuzzle/data/Utility.h"
#include "games/blockpuzzle/ladder/Payout.h"
#include "games/blockpuzzle/screens/MainMenu.h"

namespace tevrinquass {

REGISTER_CLASS(PopupCollectMoney);

Ref<PopupCollectMoney> PopupCollectMoney::Show(const MilestoneData* milestoneData, bool isCollected) {
    const Ref<PopupCollectMoney> popup = BasePopup::Show<PopupCollectMoney>(PopupConsts::POPUPCOLLECTMONEY);
    // Both values are set after the popup has been made, and OnStart is what reads them, so it has
    // to run later than this. A null rung leaves milestoneData empty, which means the game-over
    // look.
    if (milestoneData) popup->milestoneData = *milestoneData;
    popup->isCollected = isCollected;
    return popup;
}

void PopupCollectMoney::Describe(Fields& f) {
    BasePopup::Describe(f);
    f.Optional("titleText", titleText);
    f.Required("cashTextAnim", cashTextAnim);
    f.Optional("coinFlight", coinFlight);
    f.Optional("contentPrice", contentPrice);
    f.Optional("iconSad", iconSad);
    f.Optional("x2RewardBtn", x2RewardBtn);
    f.Optional("notAvailable", notAvailable);
    f.Optional("available", available);
    f.Optional("titleRect", titleRect);
    f.Optional("centerPoint", centerPoint);
    f.Optional("content", content);
    f.Optional("fireworks", fireworks);
    f.Optional("fireworkColors", fireworkColors);
    f.Optional("minPosX", minPosX);
    f.Optional("maxPosX", maxPosX);
    f.Optional("minPosY", minPosY);
    f.Optional("maxPosY", maxPosY);
    f.Action("Collectx2Reward", &PopupCollectMoney::Collectx2Reward);
    f.Action("OnClickContinue", &PopupCollectMoney::OnClickContinue);
}

void PopupCollectMoney::OnCreate() {
    BasePopup::OnCreate();
    // Kept before PlayAnimBigWin moves the title to the centre, as its last move needs the place
    // to return to.
    if (titleRect) originTitleLocalPos = titleRect->LocalPosition();
}

// The title takes 0.5 + 0.3 + 0.8 = 1.6 s to grow, settle and rise; only then do the fireworks
// start and the body grow in for another 0.6 s. Without a title or a body the sequence comes back
// empty and nothing is moved or scaled.
Tween PopupCollectMoney::PlayAnimBigWin() {
    Tween sequence = Tween::Sequence(this).Unscaled();
    if (!titleRect || !content) return sequence;
    if (centerPoint) titleRect->SetLocalPosition(centerPoint->LocalPosition());
    titleRect->SetLocalScale(0);
    content->SetLocalScale(0);
    return sequence.Then(Tween::Scale(titleRect, 1.2f, 0.5f).Ease(Ease::OutBack))
        .Then(Tween::Scale(titleRect, 1.0f, 0.3f))
        .Then(Tween::LocalMove(titleRect, originTitleLocalPos, 0.8f).Ease(Ease::OutQuad))
        .ThenCall(this,
                  [this] {
                      StartRoutine(this, FireFireworkColor());
                      StartRoutine(this, FireFirework());
                  })
        .Then(Tween::Scale(content, 1.0f, 0.6f).Ease(Ease::OutBack));
}

void PopupCollectMoney::OnStart() {
    SoundManager::Play(&SoundManager::handClap);
    InitialMilestone();
}

void PopupCollectMoney::InitialMilestone() {
    // Stopped first, so that a colour firework shows only once FireFireworkColor plays it.
    for (const Ref<Particles>& firework : fireworkColors) firework->Stop();
    cash = milestoneData ? milestoneData->Money : 0;
    isAnchorPoint = milestoneData && milestoneData->IsAnchorPoint;
    // Without a rung the run ends on the game-over look, its double greyed out. A rung of no money is titled and
    // greyed the same way: "You won" over nothing read as a win, and an ad to double nothing pays nothing.
    if (cash < 1) {
        if (x2RewardBtn) {
            x2RewardBtn->SetEnabled(false);
            if (const Ref<Button> button = x2RewardBtn->Get<Button>()) button->SetInteractable(false);
        }
        if (notAvailable) notAvailable->SetActive(true);
        if (available) available->SetActive(false);
        if (titleText) titleText->SetTerm("TXT_TQ_GAME_OVER");
    }
    cashTextAnim->SetCashForAdventure(cash, isAnchorPoint);
    Log::Info("Cash: {}", cash);
    if (iconSad) iconSad->SetActive(cash < 1);
    if (contentPrice) contentPrice->SetActive(cash > 0);
    if (cash > 0) {
        StartRoutine(this, FireFireworkColor());
        StartRoutine(this, FireFirework());
    }
    // The run ends in the same step as it is paid, so a kill never leaves a paid run to pay again.
    Payout::PayAndEndRun(isCollected ? 0 : cash, "game_end");
}

Routine PopupCollectMoney::FireFireworkColor() {
    for (int pass = 0; pass < 4; ++pass) {
        // One place is asked for per firework, and the list is indexed by firework below, so it
        // must be as long. When no list comes back, the fireworks play where they already stand.
        const std::optional<std::vector<Vec3>> places = Utility::GetListRandomPos2D(
            {}, static_cast<int>(fireworkColors.size()), minPosX, maxPosX, minPosY, maxPosY, 50, Random::Effects());
        for (size_t i = 0; i < fireworkColors.size(); ++i) {
            fireworkColors[i]->Play();
            if (places) fireworkColors[i]->GetNode().SetLocalPosition((*places)[i]);
            co_await WaitTimeCache::Wait0_2;
        }
        // A pass lasts 0.2 s per firework plus this second: five fireworks make 2 s a pass and 8 s
        // for the four.
        co_await WaitTimeCache::Wait1;
    }
}

Routine PopupCollectMoney::FireFirework() {
    // The delays follow each start, so the five starts take 0.95 s together. The loop after them
    // skips fireworks still playing, as playing those again would cut into their burst.
    for (const float delay : {0.25f, 0.25f, 0.25f, 0.1f, 0.1f}) co_await PlayOne(delay);
    for (const Ref<Particles>& firework : fireworks) {
        if (firework->IsAlive()) continue;
        firework->Play();
        co_await WaitTimeCache::Wait0_1;
    }
}

Routine PopupCollectMoney::PlayOne(float delay) {
    // Takes the first firework at rest in list order, so one still playing is passed over for the
    // next. With all of them busy nothing is played, but the delay is still waited and the rhythm
    // holds.
    const auto idle =
        std::ranges::find_if(fireworks, [](const Ref<Particles>& firework) { return !firework->IsAlive(); });
    if (idle != fireworks.end()) (*idle)->Play();
    co_await WaitTimeCache::Get(delay);
}

void PopupCollectMoney::Collectx2Reward() {
    // The flag is set even when there is no cash, and a second reward for the same popup pays
    // nothing.
    if (std::exchange(doubled, true) || cash < 1) return;
    // Paid before the doubling, because the extra is the single amount: for a rung of 200 it pays
    // 200 more, cash becomes 400 and the text follows 0.2 s later.
    Payout::PayExtra(cash, "game_end_ad_extra");
    cash *= 2;
    if (coinFlight && coinFlight->targetIcon && x2RewardBtn)
        coinFlight->AnimateStar(x2RewardBtn->GetNode().Position(), coinFlight->targetIcon->Position(), 5);
    if (x2RewardBtn) {
        x2RewardBtn->SetEnabled(false);
        if (const Ref<Button> button = x2RewardBtn->Get<Button>()) button->SetInteractable(false);
    }
    if (available) available->SetActive(false);
    if (notAvailable) notAvailable->SetActive(true);
    Tween::Delay(this, 0.2f, [this] { cashTextAnim->SetCashForAdventure(cash, isAnchorPoint); }).Unscaled();
}

void PopupCollectMoney::OnClickContinue() {
    // A second tap would open another leaderboard popup and send the player home twice.
    if (std::exchange(continued, true)) return;
    // Copied by value and bound to App, because this popup hides at once while the callback waits
    // for the leaderboard popup to close.
    const int collected = cash;
    // Home through the leaderboard's climb, however that popup closes.
    LeaderboardRankUpPopup::Show()->onHide = {App, [collected] {
                                                  GameEvents::onBackMainMenu(true);
                                                  GameEvents::onCollectCash(collected);
                                                  GameEventBus::Send(Consts::GOTOTQMAINMENU);
                                              }};
    Hide();
}

} // namespace tevrinquass
