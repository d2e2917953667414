// A tutorial's line of text, typed out letter by letter. A tap completes it, and the next tap moves on.
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

inline namespace engine {
class Label;
} // namespace engine

namespace zelto {

class UITutorialInstruction : public Component {
public:
    // The text is a term's key or a plain text.
    virtual void Show(std::string_view text, bool showOverlay);
    virtual void Hide() { SetActive(false); }
    void DisplayInstruction(std::string_view content);
    void DisplayImmediately();
    bool Writing() const { return writing; }
    void EnableClick(bool enabled);
    void ShowContinueText(bool show);

    void Describe(Fields& f) override;

    Event<> onClicked;
    Event<> onWritingEnded;

protected:
    void OnCreate() override;

private:
    Routine Write();
    void OnTapped();

    Ref<Node> overlay;
    Ref<Label> instructionText;
    Ref<Node> continueText;
    // Seconds for each character.
    float writingSpeed = 0.05f;

    RoutineHandle writer;
    bool writing = false;
    bool showContinueText = false;
};

} // namespace zelto
