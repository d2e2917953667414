/*
 * Builds the number from one picture per digit and shrinks the whole node as the digits grow.
 * Pictures are cloned when first needed and kept for later numbers.
 */
#include "app/shell/leaderboard/NumberImageControl.h"

#include "engine/scene/SceneFields.h"
#include "engine/scene/Template.h"

namespace {

constexpr int FullSizeDigits = 2;
constexpr float ShrinkPerDigit = 0.15f;
constexpr float SmallestScale = 0.1f;

} // namespace

REGISTER_CLASS(NumberImageControl);

void NumberImageControl::SetupNumber(int number) {
    const std::string digits = std::to_string(std::max(number, 0));
    // One or two digits stay at full size, three give 0.85 and five 0.55. From eight digits on,
    // the scale stays at its floor of 0.1.
    const float scale =
        Clamp(1 - ShrinkPerDigit * static_cast<float>(Count(digits) - FullSizeDigits), SmallestScale, 1);
    GetNode().SetLocalScale({scale, scale, 1});

    while (numberImageList.size() < digits.size()) numberImageList.push_back(Clone(numberPrefab, numberTrans));
    for (size_t place = 0; place < numberImageList.size(); ++place) {
        Image& image = *numberImageList[place];
        // After 120, a 45 hides the third picture instead of destroying it.
        image.SetActive(place < digits.size());
        if (place >= digits.size()) continue;
        image.SetSprite(numberSprites[static_cast<size_t>(digits[place] - '0')]);
        image.SetNativeSize();
    }
}

void NumberImageControl::Describe(Fields& f) {
    Component::Describe(f);
    f.Required("numberTrans", numberTrans);
    f.Required("numberPrefab", numberPrefab);
    f.Required("numberSprites", numberSprites);
}
