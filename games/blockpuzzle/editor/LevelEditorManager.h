// The level editor's hub: what the palettes, the swatches and the gem buttons pick reaches the board through its three
// click events, and the goal inputs hold the level's gem counts.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "games/blockpuzzle/data/TevrinQuassConfig.h"
#include "games/blockpuzzle/rules/ShapeData.h"
#include "games/blockpuzzle/rules/Types.h"

inline namespace engine {
class Image;
class TextField;
} // namespace engine

namespace tevrinquass {

namespace LevelEditorManager {

// A palette shape, a gem button (the hand shape becomes one square with that gem) and a colour swatch were clicked.
inline Event<const ShapeData*> OnClickBaseShape;
inline Event<GoalItemType> OnClickGoalItem;
inline Event<const TileColor*> OnClickColor;

} // namespace LevelEditorManager

// One gem's goal count in the tools panel, with the gem's icon.
class TargetItemLvEditor : public Component {
public:
    void Describe(Fields& f) override;

    void Init();
    void SetCount(int count);
    // The typed count; text that is no number logs "Invalid GEM number" and counts 0.
    int GetCount() const;
    GoalItemType Type() const { return goalItemType; }

private:
    void OnStart() override;

    GoalItemType goalItemType = GoalItemType::None;
    Ref<Image> icon;
    Ref<TextField> countInput;
};

} // namespace tevrinquass
