// The pair garden's tutorials on the app's step tutorials: the first level's match lesson, in which the hand points
// at a tile, at its partner once it is tapped and at the next tile after each match, and the lessons of the hint and
// the freeze as each unlocks. The lesson pauses and resumes with the level, and its layer hides while it is paused.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/tutorial/TutorialAsset.h"
#include "games/tilematch/tutorial/TutorialParts.h"

namespace zelto {
class UITutorialTrigger;
class UITutorialHand;
} // namespace zelto

namespace Ziriz2::Tutorial {

// Also the index into the controller's triggers.
enum class TutorialTrigger { MatchAll = 0, UseHint = 1, UseFreeze = 2 };

class TutorialController : public Component {
public:
    void Describe(Fields& f) override;

    static Ref<TutorialController> Ins() { return instance; }

    // Two seconds into a level: the match lesson, on the first level only.
    void StartTutorialIngame();
    void StartTutorial(int tutorial);
    zelto::TutorialId GetTutorialId(int tutorial) const;
    bool IsTutorialPlaying() const;

    // Step actions.
    void TutorialMatchAllSetup();
    void HandToObject();
    void OnCheckToNextStep();
    void NextStep();
    void CloseCurrentStep();
    // The first puts the second on `OnCloseStep`; the second closes the step and takes itself off. Nothing in the
    // garden raises `OnCloseStep`.
    void AddCloseStep();
    void OnClickToCloseStep();
    void ClickOnRemuseGame();
    void HandToFreeze();
    void HandToHint();
    void HandToShuffle();
    void HandToButton();
    std::string GetTutorialName() const;
    void SetUIHandPos(int value);
    // Lets the home's pages be dragged between, or holds them.
    void SetPageDrag(bool isDrag);
    void SetUIHandRotate(float value);

    // With the level.
    void PauseTutorial();
    void RemuseTutorial();

    // The game manager's: a tap on a tile other than the selected one, before it is handled; a pair matched.
    Event<> OnTutorialMatchClick;
    Event<> OnNextStep;
    Event<> OnCloseStep;

    std::vector<Ref<zelto::UITutorialTrigger>> triggers;
    Ref<Node> tutorialNode;
    Ref<zelto::UITutorialHand> hand;
    bool canNextStep = false;
    zelto::TutorialId curTutorialId;
    // The instruction box's height over the level; each lesson started in a level sets it to -250.
    float instructionPosY = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    static inline Ref<TutorialController> instance;
};

// Points the tutorial's focus and hand at a booster button on the broker's "HandToFreeze", "HandToHint",
// "HandToShuffle" and "HandToThrow".
class TutorialBootersHand : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Node> freezyRect, hintRect, shuffleRect, throwRect;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Points the tutorial's focus and hand at its button on the garden's "HandToButton".
class TutorialButtonHand : public tilematch::ButtonHand {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// Each time the instruction box shows, it stands at the controller's `instructionPosY`, its x kept.
class TutorialIntructionSetPos : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Node> intructionRectt;

private:
    void OnEnable() override;
};

} // namespace Ziriz2::Tutorial
