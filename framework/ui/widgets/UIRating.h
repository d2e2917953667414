// A row of stars and a button that confirms them. A high rating leads to the app's store page.
#pragma once

#include <vector>

#include "engine/scene/Signal.h"

inline namespace engine {
class Button;
} // namespace engine

namespace zelto {

class UIRatingStar;

class UIRating : public Component {
public:
    void Describe(Fields& f) override;

    Signal<int> onRated;

private:
    void OnStart() override;
    void OnStartSelect(int rating);
    void Rate();

    int initStar = 4;
    // The store opens above this.
    int openStoreStar = 4;
    std::vector<Ref<UIRatingStar>> stars;
    Ref<Button> ratingButton;
    int currentRating = 0;
};

} // namespace zelto
