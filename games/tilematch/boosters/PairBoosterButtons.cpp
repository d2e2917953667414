#include "games/tilematch/boosters/PairBoosterButtons.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/shell/player/UserProperty.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneFields.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "games/tilematch/config/MatchGameConfig.h"
#include "games/tilematch/mode/PairBroker.h"
#include "games/tilematch/play/PairGameManager.h"
#include "games/tilematch/screens/PairInGameView.h"

namespace Ziriz2 {

REGISTER_CLASS(UIShuffleButton);
REGISTER_CLASS(UIGroupButton);

void UIShuffleButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("shuffleButton", shuffleButton);
    f.Optional("shuffleMask", shuffleMask);
    f.Optional("groupUnlock", groupUnlock);
    f.Optional("groupLock", groupLock);
    f.Optional("txtLevel", txtLevel);
    f.Action("OnClick", &UIShuffleButton::OnClick);
}

void UIShuffleButton::OnEnable() {
    GameBroker::Subscribe("EnterLevel", this, &UIShuffleButton::EnterLevel, true);
}

void UIShuffleButton::OnDisable() {
    GameBroker::Unsubscribe("EnterLevel", this);
}

void UIShuffleButton::EnterLevel(GameManager&) {
    static const MatchGameConfig fallback;
    const MatchGameConfig* config = MatchGameConfig::Ins();
    const int unlock = (config ? *config : fallback).shuffleUnlockLevel;
    const bool locked = std::max(1, UserProperty::MatchLevel()) < unlock;
    if (groupUnlock) groupUnlock->SetActive(!locked);
    if (groupLock) groupLock->SetActive(locked);
    if (locked) {
        if (txtLevel) txtLevel->SetText(fmt::format("LV {}", unlock));
        return;
    }
    if (shuffleMask) shuffleMask->SetActive(false);
    if (shuffleButton) shuffleButton->GetNode().SetActive(true);
}

void UIGroupButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("gameView", gameView);
    f.Action("PlayGame", &UIGroupButton::PlayGame);
}

void UIGroupButton::PlayGame() {
    onStart();
    const Ref<InGameView> view = gameView;
    Tween::Delay(this, 0.2f, [view] {
        if (view) view->SetInteractMask(false);
    }).Unscaled();
}

} // namespace Ziriz2
