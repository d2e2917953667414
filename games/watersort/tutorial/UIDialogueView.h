// The host's line over a tutorial level: name, avatar and the words typed out, with the voice when the line has one.
// A DialogueData asset holds lines in order; the lessons' own stand in `DialogueData.asset.yaml`, which the level
// maker copies into each lesson's configuration.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/singletons/SingletonScriptObject.h"
#include "games/watersort/rules/LevelData.h"

inline namespace engine {
class Image;
class Label;
class TypingText;
} // namespace engine

namespace CoreKavo {

namespace Dialogue {

class UIDialogueView : public Component {
public:
    void Describe(Fields& f) override;

    void Show(const DialogueLine* line);
    void Hide();
    void InActive();
    bool IsWriting() const { return isWriting; }
    void OnTyped() { isWriting = false; }

private:
    void OnCreate() override;

    Ref<Label> txtName;
    Ref<Label> txtContent;
    Ref<Image> iconAvt;
    Ref<TypingText> textAnimator;
    bool isWriting = false;
};

// Lines in the order they are said.
class DialogueData : public zelto::SingletonScriptObject<DialogueData> {
public:
    void Describe(Fields& f) override;

    std::vector<DialogueLine> lines;
};

} // namespace Dialogue

} // namespace CoreKavo
