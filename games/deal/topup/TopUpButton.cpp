#include "games/deal/topup/TopUpButton.h"

#include "engine/scene/SceneFields.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/screens/InGameView.h"

REGISTER_CLASS(TopUpButton);

void TopUpButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("button", button);
}

void TopUpButton::OnLateUpdate() {
    button->SetActive(GameManager::Ins()->CanTopUp() && !GameBroker::IngameView()->IsPeeking());
}
