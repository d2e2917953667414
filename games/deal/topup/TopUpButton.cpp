/*
 * Decides in the late update whether the button is visible and, while it is, where it must stand.
 */
#include "games/deal/topup/TopUpButton.h"

#include "engine/render/Canvas.h"
#include "engine/scene/SceneFields.h"
#include "games/deal/GameBroker.h"
#include "games/deal/GameManager.h"
#include "games/deal/boosters/BoosterRow.h"
#include "games/deal/screens/InGameView.h"

REGISTER_CLASS(TopUpButton);

void TopUpButton::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("button", button);
}

void TopUpButton::OnLateUpdate() {
    button->SetActive(GameManager::Ins()->CanTopUp() && !GameBroker::IngameView()->IsPeeking());
    if (button->IsActive()) KeepClearOfAd();
}

// In the layout with large ads a square takes the button's corner, so the button stands to its left.
void TopUpButton::KeepClearOfAd() const {
    constexpr float Gap = 24;
    float shift = 0;
    if (const std::optional<Rect> square = BoosterRow::SquareAd(ImmersiveAdsPlacementName::CaseSelection)) {
        const float squareLeft = GetNode().WorldToLocal(Canvas::ScreenToWorld(GetNode(), square->min)).x;
        // Half the button's width and the gap are kept free beside the square, and a positive
        // result is cut to 0, so the button never moves right. With a width of 100, a square
        // starting at 40 gives 40 - 24 - 50 = -34, and one starting at 200 gives 0.
        shift = std::min(squareLeft - Gap - button->Size().x / 2, 0.0f);
    }
    button->SetAnchoredPosition({shift, 0});
}
