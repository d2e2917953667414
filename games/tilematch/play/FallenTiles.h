// A tile that the physics pushes off the stage could never be tapped again, and its level could never be won: both
// modes drop it back into the basket, each where its own tiles come in.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/scene/Node.h"

namespace tilematch {

// Below this height a tile has left the basket for good.
inline constexpr float kFallenBelow = -3;

// Puts each tile that the physics moves (`loose`) and that fell below the stage back at `backAt()`, at rest.
template <class Item, class Loose, class BackAt>
void ReturnFallenTiles(const std::vector<Ref<Item>>& items, Loose loose, BackAt backAt, std::string_view backTo) {
    for (const Ref<Item>& item : items) {
        if (!item || !loose(*item) || item->GetNode().Position().y >= kFallenBelow) continue;
        Log::Warning("[gameplay] tile {} fell off the basket; back {}", item->GetNode().Name(), backTo);
        item->GetNode().SetPosition(backAt());
        if (const Ref<Rigidbody3D> body = item->Rigid()) {
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
        }
    }
}

} // namespace tilematch
