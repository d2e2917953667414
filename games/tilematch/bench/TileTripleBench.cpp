/*
 * Stands in for the mode's shell so that levels can be played one after another. Starting installs
 * a BenchServices, which turns the mode's requests into calls on the bench: a lost level opens the
 * choice panel, and going home enters a level again. The panel's visibility doubles as the sign of
 * an unanswered question, and the stored cause carries from the question to the answer.
 */
#include "games/tilematch/bench/TileTripleBench.h"

#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/views/View.h"
#include "games/tilematch/mode/GameBroker.h"
#include "games/tilematch/mode/ShellServices.h"
#include "games/tilematch/play/GameManager.h"
#include "games/tilematch/tutorial/TutorialController.h"

namespace Match3 {

REGISTER_CLASS(TileTripleBench);

namespace {

// The shell's popups as two buttons on the bench.
class BenchServices : public ShellServices {
public:
    explicit BenchServices(Ref<TileTripleBench> bench) : bench(std::move(bench)) {}

    void ShowOutOfBox() override {
        if (bench) bench->AskToContinue("out_of_box", "Out of slots");
    }
    void ShowTimeUp() override {
        if (bench) bench->AskToContinue("times_up", "Time's up");
    }
    void SetMask(bool on) override {
        if (bench) bench->SetMask(on);
    }
    void GoHome() override {
        if (bench) bench->Restart();
    }

private:
    Ref<TileTripleBench> bench;
};

Ref<GameManager> Manager() {
    const Ref<GameBroker> broker = GameBroker::Ins();
    return broker ? broker->GetGameManager() : Ref<GameManager>{};
}

} // namespace

void TileTripleBench::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("choice", choice);
    f.Required("choiceTitle", choiceTitle);
    f.Optional("mask", mask);
    f.Optional("firstLevel", firstLevel);
    f.Action("OnContinue", &TileTripleBench::OnContinue);
    f.Action("OnGiveUp", &TileTripleBench::OnGiveUp);
}

// The services go in before the delayed level entry, so the level finds them in place. The stored
// player level is only ever raised: with firstLevel 12, a player at 3 moves to 12 and one at 20
// stays.
void TileTripleBench::OnStart() {
    ShellServices::Install(std::make_unique<BenchServices>(Get<TileTripleBench>()));
    if (UserProperty::Match3Level() < firstLevel) UserProperty::Match3Level.Set(firstLevel);
    choice->SetActive(false);
    SetMask(false);
    if (const Ref<View> view = World::Find<View>(Search::IncludeInactive)) view->Show(Pace::Instant);
    Tween::Delay(this, 0.2f, [] { GameBroker::EnterLevel(false, true); });
}

void TileTripleBench::OnDestroy() {
    ShellServices::Install(nullptr);
}

void TileTripleBench::SetMask(bool on) {
    if (mask) mask->SetActive(on);
}

void TileTripleBench::AskToContinue(const std::string& cause, const std::string& title) {
    // Kept because the answer comes with a later tap: it picks the help a continue gives, and a
    // give-up hands it to the manager.
    loseCause = cause;
    // The popup's give-up and continue close the tutorial's open step, as the mode's popups do.
    if (const Ref<Tutorial::TutorialController> tutorial = Tutorial::TutorialController::Ins()) {
        tutorial->NotifyCloseStep();
    }
    choiceTitle->SetText(title);
    choice->SetActive(true);
    if (cause == "out_of_box") GameBroker::PauseGame();
}

void TileTripleBench::OnContinue() {
    // A hidden panel means that no question is open, so a second tap cannot count or grant another
    // continue.
    if (!choice->IsActiveSelf()) return;
    choice->SetActive(false);
    const Ref<GameManager> manager = Manager();
    if (!manager) return;
    ++manager->continueNum;
    // Each cause gets the help that lets play go on: more time after a time-up, an emptied tray
    // otherwise.
    if (loseCause == "times_up") {
        manager->AddBonusTime();
    } else {
        manager->CleanBox();
    }
}

void TileTripleBench::OnGiveUp() {
    if (!choice->IsActiveSelf()) return;
    choice->SetActive(false);
    // The manager hears of the quit at once, while the level is entered again only after Restart's
    // delay.
    if (const Ref<GameManager> manager = Manager()) manager->HandleQuitGame(loseCause);
    Restart();
}

void TileTripleBench::Restart() {
    Tween::Delay(this, 0.5f, [] { GameBroker::EnterLevel(true, true); });
}

} // namespace Match3
