// Asks the player for a review, with the store's own card.
#pragma once

#include "engine/core/async/Task.h"
#include "framework/core/singletons/SingletonMono.h"

namespace zelto {

class GameRating : public SingletonMono<GameRating> {
public:
    // The store's page follows the card. A failure ends it silently.
    static void Show();

private:
    Task<> ShowInAppReview();
};

} // namespace zelto
