// The modes' static event hub: plain lists of handlers and no other state. A component adds its handler when it is
// created or enabled, and removes it when it is destroyed or disabled; an event raised without handlers does nothing.
#pragma once

#include "app/shell/modes/GameEventTypes.h"
#include "app/shell/modes/GameModeEnum.h"
#include "engine/core/Event.h"

namespace tevrinquass::GameEvents {

// A game is entered from the menu or the ladder.
inline Event<> onEnterGameplay;
// A game is won or lost.
inline Event<> onEndGame;
// A shape was let go: the board places it or sends it back.
inline Event<> checkIfShapeCanPlaced;
// A new offer of shapes is wanted.
inline Event<ShapeSpawnType> onNeedCreateShapes;
inline Event<int> onNeedCreateShapesHaveItem;
// A game or level starts.
inline Event<> onStartGame;
// A dropped shape filled its cells, and the full lines are listed but not yet cleared.
inline Event<> onPlaceOnGrid;
// Any press of a mouse button and any touch that begins, anywhere on the screen (raised by TapEffect).
inline Event<> onClickScreen;
// The praise words.
inline Event<> goodEffect;
inline Event<> greatEffect;
inline Event<> perfectEffect;
inline Event<> amazingEffect;
inline Event<> newScoreEffect;
inline Event<> allClearEffect;
inline Event<> excellentEffect;
// With the combo count.
inline Event<int> comboEfect;
inline Event<ShakeParam> shakeCam;
// With the mode to go to; Deal is home.
inline Event<GameModeEnum> onChangeGameMode;
// A popup leads back to the mode's menu.
inline Event<bool> onBackMainMenu;
// With the cash collected at the end of a run.
inline Event<int> onCollectCash;
// The mode's loading screen has finished.
inline Event<> onCompleteLoading;

} // namespace tevrinquass::GameEvents
