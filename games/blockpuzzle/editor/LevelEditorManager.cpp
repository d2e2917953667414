/*
 * Fills and reads one goal-count input: at start the icon is looked up in the tile colour config
 * by gem type, and the count lives as text in the input, written by Init or SetCount and parsed
 * again on each GetCount.
 */
#include "games/blockpuzzle/editor/LevelEditorManager.h"

#include <charconv>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneFields.h"
#include "engine/ui/controls/TextField.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"

namespace tevrinquass {

REGISTER_CLASS(TargetItemLvEditor);

void TargetItemLvEditor::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("GoalItemType", goalItemType);
    f.Optional("icon", icon);
    f.Required("countInput", countInput);
}

void TargetItemLvEditor::OnStart() {
    const TevrinQuassConfig* config = TevrinQuassConfig::Ins();
    if (!icon || !config || !config->TileColorConfig) return;
    if (const TileGoalItem* item = config->TileColorConfig->GoalItemOf(goalItemType); item && item->Icon) {
        icon->SetSprite(item->Icon);
    }
}

void TargetItemLvEditor::Init() {
    countInput->SetText("0");
}

void TargetItemLvEditor::SetCount(int count) {
    countInput->SetText(std::to_string(count));
}

int TargetItemLvEditor::GetCount() const {
    const std::string& text = countInput->Text();
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The parse must use up the whole text: "12" gives 12, while "12a" stops at the letter and
    // counts 0, as does a number too large for an int. A minus sign is accepted, so "-3" returns
    // -3.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Log::Warning("Invalid {} number", EnumName(goalItemType));
        return 0;
    }
    return count;
}

} // namespace tevrinquass
