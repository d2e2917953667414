/*
 * Set can run on each frame without the tint piling up: it takes its own grey off each graphic
 * below the button before greying it afresh.
 */
#include "games/deal/boosters/DisabledLook.h"

#include <algorithm>

#include "engine/render/Graphic.h"

namespace {

constexpr Color DisabledMul{0.5f, 0.5f, 0.5f, 0.6f};

} // namespace

void DisabledLook::Set(const Node& button, bool greyed) {
    for (const Ref<Graphic>& graphic : button.GetAllInChildren<Graphic>(Search::IncludeInactive)) {
        // Must come first, or Grey would save the grey as the plain colour and darken it again.
        Restore(graphic);
        if (greyed) Grey(graphic);
    }
}

void DisabledLook::Grey(const Ref<Graphic>& graphic) {
    const Color plain = graphic->GetColor();
    graphic->SetColor(tinted.emplace_back(graphic, plain, plain * DisabledMul).grey);
}

void DisabledLook::Restore(const Ref<Graphic>& graphic) {
    const auto tint = std::ranges::find(tinted, graphic, &Tint::graphic);
    if (tint == tinted.end()) return;
    if (graphic->GetColor() == tint->grey) graphic->SetColor(tint->plain);
    tinted.erase(tint);
}
