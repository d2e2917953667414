// The host's line over a tutorial level: name, avatar and the words typed out, with the voice when the line has one.
// The lines of the tutorial levels that the level list leaves without one stand in WaterSortTutorialLines.
#pragma once

#include <map>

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

} // namespace Dialogue

// The tutorial group's lines by level.
class WaterSortTutorialLines : public zelto::SingletonScriptObject<WaterSortTutorialLines> {
public:
    void Describe(Fields& f) override;
    // The level's own line when its configuration asks for one, else this list's, else none.
    const DialogueLine* LineFor(int level, const LevelDetailConfig* config) const;

    std::map<int, DialogueLine> lines;
};

} // namespace CoreKavo
