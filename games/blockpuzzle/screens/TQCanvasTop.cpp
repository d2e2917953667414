/*
 * Runs the layer over the gameplay screen: the ladder's money tier, the stop button and the
 * end-of-level effects. On each update Refresh compares the visible views, the play mode and the
 * current rung, and shows or hides the tier to match. GameplayView passes the settings button and
 * the back key to OnClickStop, whose `stopping` flag holds while its popups wait for an answer.
 * For a win, an entrance plays first, a complete animation then carries the same node to a given
 * place, and DisableWinEffect ends and hides it all. Cheat is a panel that forces results, score
 * and praise effects.
 */
#include "games/blockpuzzle/screens/TQCanvasTop.h"

#include <algorithm>

#include "app/shell/modes/GameEvents.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/views/View.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/BoosterManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/ScoreManager.h"
#include "games/blockpuzzle/board/SoundManager.h"
#include "games/blockpuzzle/board/TQManager.h"
#include "games/blockpuzzle/boosters/Booster.h"
#include "games/blockpuzzle/data/Utility.h"
#include "games/blockpuzzle/effects/VictoryEffect.h"
#include "games/blockpuzzle/effects/WelldoneEffect.h"
#include "games/blockpuzzle/ladder/MilestoneReward.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/ladder/StreakViewController.h"
#include "games/blockpuzzle/ladder/TQStreakPopup.h"
#include "games/blockpuzzle/popups/PopupRemind.h"
#include "games/blockpuzzle/rules/Types.h"

namespace tevrinquass {

REGISTER_CLASS(TQCanvasTop);
REGISTER_CLASS(Cheat);
REGISTER_CLASS(GameplayView);

void GameplayView::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("OnClickSetting", &GameplayView::OnClickSetting);
    f.Action("OnBackKey", &GameplayView::OnBackKey);
}

void GameplayView::OnBackKey() {
    const Ref<BoosterManager> boosters = BoosterManager::Ins();
    // Back leaves erase mode, as a second tap on erase does, before it asks for the settings.
    if (boosters && boosters->BoosterTypeUsing == BoosterType::EraseShape) {
        for (const Ref<BoosterEraseShape>& erase : World::FindAll<BoosterEraseShape>()) erase->OnClickUseBooster();
        return;
    }
    OnClickSetting();
}

void GameplayView::OnClickSetting() {
    if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->OnClickStop();
}

void TQCanvasTop::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("victory", victory);
    f.Optional("victoryTopPos", victoryTopPos);
    f.Optional("welldone", welldone);
    f.Optional("UIMilestone", uIMilestone);
    f.Action("OnClickStop", &TQCanvasTop::OnClickStop);
}

void TQCanvasTop::OnCreate() {
    instance = this;
    if (victory) {
        // Kept because later tweens move the banner; each entrance in PlayAnim starts from this
        // place again.
        startVictoryPos = victory->LocalPosition();
        victory->SetActive(false);
    }
}

void TQCanvasTop::OnStart() {
    if (welldone) welldone->GetNode().SetActive(false);
}

void TQCanvasTop::OnUpdate() {
    Refresh();
}

void TQCanvasTop::Refresh() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    bool playing = false;
    for (const Ref<View>& view : View::Visible()) playing = playing || view->Id() == "TevrinQuass/Gameplay";
    // The mode alone does not prove that a level is on screen, since the menu sets Adventure
    // before the gameplay view opens. `game` is tested here too, so the lines after the return
    // below can use it without a check.
    const bool adventure = playing && game && game->PlayMode == PlayMode::Adventure;
    const Ref<StreakViewController> tier = StreakViewController::Ins();
    if (!tier) return;
    if (!adventure) {
        // The ladder's start shows the tier on its row while the ladder goes and before the gameplay screen is up.
        const bool starting = std::ranges::any_of(World::FindAll<TQStreakPopup>(), &TQStreakPopup::Started);
        if (tier->Shown() && !starting) tier->HideMoneyTier();
        // Forgets the last rung, so the next adventure game is not taken for one already handled,
        // even on the same rung.
        shownRung = -1;
        return;
    }
    // Once a game has ended the end animations own the tier: a win has already climbed to the next rung, and the
    // tier keeps showing the rung that was won until the next game starts.
    if (!game->IsInGame) return;
    // Both halves are needed: a tier that was hidden in the meantime is brought back even though
    // the rung is the same.
    if (shownRung == StreakProperty::CurrentStreak && tier->Shown()) return;
    shownRung = StreakProperty::CurrentStreak;
    // A tier already shown stands where a flow put it: the ladder's start puts it on its row, and the level's intro
    // flies it from there.
    if (tier->Shown()) return;
    // Placed before it is enabled, so that it does not appear where an earlier animation left it.
    tier->ResetMoneyTierPosition();
    // If the update answers false the tier stays hidden, and the next Refresh tries again because
    // Shown is still false.
    if (tier->UpdateCurrentTierUI(true)) tier->EnableMoneyTier();
}

void TQCanvasTop::OnClickStop() {
    // Only while a game runs: between levels the button does nothing.
    const Ref<GameplayManager> game = GameplayManager::Ins();
    // `stopping` keeps a second tap from opening another popup over the first. Each way out has to
    // clear it, or the button stays dead: the Classic exit, both answers of the reminder, and
    // closing the settings without choosing home.
    if (!game || !game->IsInGame || stopping) return;
    stopping = true;
    SoundManager::Play(&SoundManager::quitgame);
    const Ref<PopupSetting> settings = PopupSetting::Show([this] {
        // The manager is looked up again, because the one found at the tap may be gone when the
        // player answers. Classic leaves at once; only the other mode asks through the reminder.
        if (const Ref<GameplayManager> running = GameplayManager::Ins();
            running && running->PlayMode == PlayMode::Classic) {
            stopping = false;
            return running->LeaveClassic();
        }
        SoundManager::Play(&SoundManager::quit);
        PopupRemind::Show(
            [this] {
                stopping = false;
                SoundManager::Stop(&SoundManager::quit);
            },
            [this] {
                stopping = false;
                SoundManager::Stop(&SoundManager::quit);
                if (const Ref<GameplayManager> running = GameplayManager::Ins()) running->StopGame();
            });
    });
    // Closed without going home: the game goes on and the button answers again.
    settings->onHide = {this, [settings, this] {
                            // When home was chosen the flag is left to the callback above, which
                            // may still be waiting for the reminder's answer.
                            if (!settings->HomeChosen()) stopping = false;
                        }};
}

void TQCanvasTop::SetSizeForUIMilestone(Vec2 size) {
    if (uIMilestone) uIMilestone->GetNode().SetSize(size);
}

void TQCanvasTop::SetPostionForUIMilestone(Vec3 position) {
    if (uIMilestone) uIMilestone->GetNode().SetPosition(position);
}

void TQCanvasTop::DisableUIMilestone() {
    if (uIMilestone) uIMilestone->GetNode().SetActive(false);
}

float TQCanvasTop::WelldoneTime(int targetType) {
    return WelldoneEffect::GetTime(targetType);
}

float TQCanvasTop::GetTimeVictoryEffect(int targetType) {
    return WelldoneTime(targetType) + victoryDropSeconds;
}

bool TQCanvasTop::VictoryShown() const {
    return victory && victory->IsActiveSelf();
}

void TQCanvasTop::PlayAnimVictory() {
    if (!victory) return;
    victory->SetActive(true);
    PlayAnim();
}

void TQCanvasTop::PlayAnim() {
    if (!victory) return;
    // Local copies let the callback hold the nodes themselves, so it does not have to go through
    // `this`.
    const Ref<Node> banner = victory;
    const Ref<Node> top = victoryTopPos;
    // The entrance is the victory effect's; this banner then rises and stays for the end popup.
    PlayVictoryEntrance(banner, startVictoryPos, "tq-victory-loop").ThenCall(banner, [banner, top] {
        banner->SetLocalScale(1);
        if (top) Tween::Move(banner, top->Position(), 0.6f).Ease(Ease::OutQuad);
    });
}

void TQCanvasTop::PlayWellDone(const TargetData& targetData) {
    if (welldone) welldone->Play(&targetData);
}

Tween TQCanvasTop::PlayWelldoneWave() {
    // An empty sequence lets the caller chain further steps without testing whether the effect
    // exists.
    if (!welldone) return Tween::Sequence(this);
    // OnStart hides this node, so it has to be made active before the wave plays.
    welldone->GetNode().SetActive(true);
    return welldone->PlayWelldoneWave();
}

// Pops the node for 0.5 s, settles it for 0.3 s and moves it for 0.8 s, 1.6 s in all. The move is
// started from a callback and is not part of the sequence, so the closing wait stands in for its
// length; the two times must be changed together. Both are Unscaled, which keeps them on the same
// clock. With no place the node stays put, but the wait still runs.
Tween TQCanvasTop::CompleteAnim(Ref<Node> moving, Ref<Node> place) {
    Tween sequence = Tween::Sequence(this).Unscaled();
    if (!moving) return sequence;
    // The place is read when the move starts: the popup has popped in by then.
    return sequence.Then(Tween::Scale(moving, 1.2f, 0.5f).Ease(Ease::OutBack))
        .Then(Tween::Scale(moving, 1.0f, 0.3f))
        .ThenCall(
            this,
            [moving, place] {
                // Ends tweens still bound to the node, which could go on changing it during the
                // move.
                Tween::Kill(moving);
                if (place) {
                    Tween::Move(moving, Canvas::MatchPosition(*place, *moving), 0.8f).Ease(Ease::OutQuad).Unscaled();
                }
            })
        .ThenWait(0.8f);
}

Tween TQCanvasTop::DOCompleteAnimVictoryWin(Ref<Node> place) {
    // Ends the tweens under the id that PlayAnim handed to the entrance, so that they do not
    // compete with CompleteAnim for the banner.
    if (victory) Tween::KillId("tq-victory-loop");
    return CompleteAnim(victory, place);
}

Tween TQCanvasTop::DOCompleteAnimWellDoneWin(Ref<Node> place) {
    // Without the effect an empty node is passed, and CompleteAnim answers with an empty sequence.
    return CompleteAnim(welldone ? welldone->MoveTransform : Ref<Node>(), place);
}

// The banner needs two kills: one by id for the entrance's loop, one by node for tweens such as
// the rise in PlayAnim or the move in CompleteAnim. DOCompleteAnimVictoryWin relies on the banner,
// so it belongs before this call.
void TQCanvasTop::DisableWinEffect() {
    Tween::KillId("tq-victory-loop");
    if (victory) {
        Tween::Kill(victory);
        victory->SetActive(false);
    }
    if (welldone) welldone->DisableAllEffect();
}

void Cheat::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("content", content);
    f.Action("OnClickCheat", &Cheat::OnClickCheat);
    f.Action("CheatWin", &Cheat::CheatWin);
    f.Action("CheatLose", &Cheat::CheatLose);
    f.Action("CheatAddScore", &Cheat::CheatAddScore);
    f.Action("CheatGood", &Cheat::CheatGood);
    f.Action("CheatGreat", &Cheat::CheatGreat);
    f.Action("CheatPerfect", &Cheat::CheatPerfect);
    f.Action("CheatAmazing", &Cheat::CheatAmazing);
    f.Action("CheatExcellent", &Cheat::CheatExcellent);
    f.Action("CheatNewScore", &Cheat::CheatNewScore);
    f.Action("CheatAllClear", &Cheat::CheatAllClear);
}

void Cheat::OnCreate() {
    // The flag is read once, at creation: changing it later neither shows nor hides the panel.
    GetNode().SetActive(TQManager::EnableCheat);
}

void Cheat::OnStart() {
    // Closes the panel whatever state the scene gave it, so that `isOpen` and the node agree
    // before the first toggle.
    content->SetActive(false);
    isOpen = false;
}

void Cheat::OnClickCheat() {
    isOpen = !isOpen;
    content->SetActive(isOpen);
}

void Cheat::CheatWin() {
    if (const Ref<ScoreManager> score = ScoreManager::Ins()) score->CheatWin();
}

void Cheat::CheatLose() {
    if (const Ref<BoardManager> board = BoardManager::Ins()) board->CheatLose();
}

namespace {

// A praise event, raised only when something listens for it.
void RaisePraise(Event<>& praise) {
    if (praise.HasHandlers()) praise();
}

} // namespace

void Cheat::CheatGood() {
    // Only the event is raised, with no change to score or board here; what appears is up to its
    // listeners. The other praise cheats work the same way.
    RaisePraise(GameEvents::goodEffect);
}

void Cheat::CheatGreat() {
    RaisePraise(GameEvents::greatEffect);
}

void Cheat::CheatPerfect() {
    RaisePraise(GameEvents::perfectEffect);
}

void Cheat::CheatAmazing() {
    RaisePraise(GameEvents::amazingEffect);
}

void Cheat::CheatExcellent() {
    RaisePraise(GameEvents::excellentEffect);
}

void Cheat::CheatNewScore() {
    RaisePraise(GameEvents::newScoreEffect);
}

void Cheat::CheatAllClear() {
    RaisePraise(GameEvents::allClearEffect);
}

void Cheat::CheatAddScore() {
    if (const Ref<ScoreManager> score = ScoreManager::Ins()) {
        // The amount comes from the rule settings, so one press adds exactly the configured
        // ScoreEndlessToIncreasePlayCount and follows any change to it.
        score->CheatAddScore(TevrinQuassConfig::Ins()->RuleConfig->ScoreEndlessToIncreasePlayCount);
    }
}

} // namespace tevrinquass
