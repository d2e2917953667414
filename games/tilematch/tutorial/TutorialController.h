// The triple mode's glue around the app's step tutorials: it knows the mode's tutorials by name, starts the tile
// tutorial on the first level, lets the pile's taps and the game's pauses close or advance steps, leads the hand from
// one free object to the next and shows the press on an upside-down object.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/ui/tutorial/TutorialAsset.h"

namespace zelto {
class UITutorialTrigger;
}

namespace zelto {
class UITutorialFocus;
class UITutorialHand;
} // namespace zelto

namespace Match3 {

class ItemController;

struct TutorialDefine {
    static constexpr std::string_view kMatchingMahjong = "match3tile";
    static constexpr std::string_view kReturn = "match3return";
    static constexpr std::string_view kHint = "match3hint";
    static constexpr std::string_view kShuffle = "match3shuffle";
    static constexpr std::string_view kFreeze = "match3freeze";
    static constexpr std::string_view kClickToPlay = "match3clicktoplay";
    static constexpr std::string_view kFlipMahjong = "match3flipmahjong";
};

namespace Tutorial {

// A list of actions raised over a copy; one is removed by identity, and may be in it twice.
class CloseList {
public:
    void Add(Owner owner, std::string key, std::function<void()> call);
    void Remove(const std::string& key);
    void Raise();
    void Clear() { entries.clear(); }

private:
    struct Entry {
        Owner owner;
        std::string key;
        std::function<void()> call;
    };
    std::vector<Entry> entries;
};

class TutorialController : public Component {
public:
    void Describe(Fields& f) override;

    static Ref<TutorialController> Ins() { return instance; }

    void StartTutorialInGame();
    bool StartTutorial(zelto::TutorialId id);
    bool StartTutorialByName(std::string_view tutorialName);
    // The tile tutorial at level 1, none elsewhere.
    const zelto::TutorialDetail* GetTutorialDetailByLevel(int level) const;
    const zelto::TutorialDetail* GetTutorialDetailByName(std::string_view tutorialName) const;
    // True also for a tutorial that doesn't exist.
    bool IsTutorialPlayed(std::string_view tutorialName) const;
    bool IsTutorialPlayed(const zelto::TutorialDetail& detail) const;
    bool IsTutorialPlaying() const;
    const zelto::TutorialDetail* CurrentTutorialDetail() const { return currentTutorialDetail; }
    bool InstructionDownPointY() const { return instructionDownPointY; }

    void NotifyCloseStep();
    void NotifyCloseStepByMahjong();
    void NotifyCloseStepHandHoldToFlip();
    void CloseCurrentStep();

    // Step actions.
    void SetupTutorialMatching();
    void HandToObject();
    void SetupTutorialFlip();
    void SetPageDrag(bool isDrag);
    // Moves the pointing hand up by `value` units, or turns it to `value` degrees, at once.
    void SetUIHandPos(int value);
    void SetUIHandRotate(float value);
    // The third level's lesson is done.
    void SaveTutorialLv3();

    // The pile's hooks: a pause or a win closes the open step; an object into the tray, a pressed object.
    void CloseStep() { NotifyCloseStep(); }
    void OnObjectTapped(const ItemController&) { NotifyCloseStepByMahjong(); }
    void OnObjectHeld() { NotifyCloseStepHandHoldToFlip(); }

    std::vector<Ref<zelto::UITutorialTrigger>> triggers;
    bool nonForce = true;
    // The tutorial system's root, its pointing hand, the hand of the press on an upside-down object (the pointing
    // hand unless set) and its focus mask, each found under it when not set.
    Ref<Node> tutorialContainer;
    Ref<zelto::UITutorialHand> hand;
    Ref<zelto::UITutorialHand> handHoldToFlip;
    Ref<zelto::UITutorialFocus> uiTutorialFocus;
    zelto::TutorialId CurrentTutorialId() const { return currentTutorialId; }
    bool IsHandFlipPlaying() const { return isHandFlipPlaying; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void OnTutorialStart(const zelto::TutorialDetail& detail);
    void OnTutorialStepEnter(const zelto::TutorialStep& step);
    void OnTutorialEnd(const zelto::TutorialDetail& detail);
    void HandleCloseStep();
    void HandToHoldToFlip();
    void OnClickToCloseStepHandBoldToFlip();
    bool IsTileTutorial() const;
    // A tutorial that forces nothing dims nothing and blocks no touch: the hand alone shows the way.
    void ReleaseFocusTouches();
    void HideFlipHand();

    static inline Ref<TutorialController> instance;
    CloseList onCloseStep;
    CloseList onCloseStepByMahjong;
    CloseList onCloseStepHandHoldToFlip;
    bool haveCloseStepEvent = false;
    bool haveCloseStepByMahjongEvent = false;
    bool haveCloseStepByFlipMahjongEvent = false;
    bool haveSkipInstructionEvent = false;
    bool isHandFlipPlaying = false;
    int countHandHoldToFlip = 0;
    zelto::TutorialId currentTutorialId;
    const zelto::TutorialDetail* currentTutorialDetail = nullptr;
    bool instructionDownPointY = false;
};

// The instruction box stands low for the first level's tutorials, whose pile fills the middle, and high otherwise.
class TutorialIntructionSetPos : public Component {
public:
    void Describe(Fields& f) override;

    Ref<Node> intructionRectt;
    float upPoint = 1480;
    float downPoint = 270;

private:
    void OnEnable() override;
};

} // namespace Tutorial
} // namespace Match3
