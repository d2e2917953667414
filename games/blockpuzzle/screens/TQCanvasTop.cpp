#include "games/blockpuzzle/screens/TQCanvasTop.h"

#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/views/View.h"
#include "games/blockpuzzle/board/BoardManager.h"
#include "games/blockpuzzle/board/GameplayManager.h"
#include "games/blockpuzzle/board/ScoreManager.h"
#include "games/blockpuzzle/board/TQManager.h"
#include "games/blockpuzzle/data/Utility.h"
#include "games/blockpuzzle/ladder/StreakProperty.h"
#include "games/blockpuzzle/ladder/StreakViewController.h"
#include "games/blockpuzzle/popups/PopupRemind.h"

namespace tevrinquass {

REGISTER_CLASS(TQCanvasTop);
REGISTER_CLASS(Cheat);
REGISTER_CLASS(GameplayScreen);

void GameplayScreen::Describe(Fields& f) {
    Component::Describe(f);
    f.Action("OnClickStop", &GameplayScreen::OnClickStop);
}

void GameplayScreen::OnClickStop() {
    if (const Ref<TQCanvasTop> top = TQCanvasTop::Ins()) top->OnClickStop();
}

void TQCanvasTop::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("victory", victory);
    f.Optional("stopButton", stopButton);
    f.Optional("victorySeconds", victorySeconds);
    f.Action("OnClickStop", &TQCanvasTop::OnClickStop);
}

void TQCanvasTop::OnCreate() {
    instance = this;
}

void TQCanvasTop::OnUpdate() {
    Refresh();
}

void TQCanvasTop::Refresh() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    bool playing = false;
    for (const Ref<View>& view : View::Visible()) playing = playing || view->Id() == "TevrinQuass/Gameplay";
    const bool adventure = playing && game && game->PlayMode == PlayMode::Adventure;
    const Ref<StreakViewController> tier = StreakViewController::Ins();
    if (!tier) return;
    if (!adventure) {
        if (tier->Shown()) tier->HideMoneyTier();
        shownRung = -1;
        return;
    }
    if (shownRung == StreakProperty::CurrentStreak && tier->Shown()) return;
    shownRung = StreakProperty::CurrentStreak;
    tier->ResetMoneyTierPosition();
    if (tier->UpdateCurrentTierUI(true)) tier->EnableMoneyTier();
}

void TQCanvasTop::OnClickStop() {
    const Ref<GameplayManager> game = GameplayManager::Ins();
    if (!game || !game->IsInGame || stopping) return;
    stopping = true;
    PopupRemind::Show([this] { stopping = false; },
                      [this] {
                          stopping = false;
                          if (const Ref<GameplayManager> running = GameplayManager::Ins()) running->StopGame();
                      });
}

void TQCanvasTop::DisableUIMilestone() {
    if (const Ref<StreakViewController> tier = StreakViewController::Ins()) tier->HideMoneyTier();
}

void TQCanvasTop::DisableWinEffect() {
    if (victory) victory->SetActive(false);
}

void TQCanvasTop::ShowVictory() {
    if (victory) victory->SetActive(true);
}

void Cheat::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("content", content);
    f.Action("OnClickCheat", &Cheat::OnClickCheat);
    f.Action("CheatWin", &Cheat::CheatWin);
    f.Action("CheatLose", &Cheat::CheatLose);
    f.Action("CheatAddScore", &Cheat::CheatAddScore);
}

void Cheat::OnCreate() {
    GetNode().SetActive(TQManager::EnableCheat);
}

void Cheat::OnStart() {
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

void Cheat::CheatAddScore() {
    if (const Ref<ScoreManager> score = ScoreManager::Ins()) {
        score->CheatAddScore(TevrinQuassConfig::Ins()->RuleConfig->ScoreEndlessToIncreasePlayCount);
    }
}

} // namespace tevrinquass
