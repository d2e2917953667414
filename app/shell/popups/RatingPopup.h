// Asks for stars, once, and sends a satisfied player on to the store's review.
#pragma once

#include <vector>

#include "app/shell/popups/ButtonRatingStar.h"
#include "framework/ui/popups/BasePopup.h"

class RatingPopup : public zelto::BasePopup {
public:
    static Ref<RatingPopup> Show();

    void Describe(Fields& f) override;

private:
    void OnCreate() override;
    void OnStartSelect(int star);
    void DoRate();
    void Close();

    std::vector<Ref<ButtonRatingStar>> stars;
    // Stars count from 0.
    int initStar = 4;
    int openStoreStar = 3;
    int currentRating = 4;
};
